// The tours for a player who registered in this run: the lobby's, the first club's, and one note for each screen of
// a club's administration. Each is shown once. Callers open it every time, and it decides for itself.

#include "framework/tutorial/TutorialPopup.h"
#include "boot/AccountManager.h"
#include "boot/device/SoundManager.h"
#include "boot/device/TrackingManager.h"
#include "engine/Tween.h"
#include "engine/services/Preferences.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"
#include "framework/tutorial/TutorialActionController.h"
#include "lobby/shell/LobbyController.h"

namespace {

// The lobby tour's page N is step N - 1 of the template. The club tour's pages are the steps after those.
constexpr int kStartPage = 0;
constexpr int kFirstTablesPage = 7;
constexpr int kFirstClubsPage = 10;
constexpr int kEndPage = 13;
constexpr int kFirstClubTourPage = 12;
constexpr int kLastClubTourPage = 15;

constexpr double kFadeTime = 0.3;
constexpr double kNoteFadeTime = 1;
constexpr double kLobbyGlideTime = 0.8;
constexpr double kClubStepDelay = 0.3;

constexpr const char* kClubNotes[] = {"tutorial__club_data",     "tutorial__club_member", "tutorial__club_counter",
                                      "tutorial__club_rakeback", "tutorial__club_admin",  "tutorial__club_creategame"};

QString SeenKey(TutorialType type, int page) {
    const QString& user = AccountManager::Instance().userID;
    switch (type) {
    case TutorialType::Club: return "FIRST_CLUB_TUTORIAL" + user;
    case TutorialType::ClubDetail: return "FIRST_CLUB_DETAIL_" + QString::number(page) + user;
    default: return "FIRST_TUTORIAL" + user;
    }
}

// A page outside the kind's own would read past the club notes' terms, or open a step that the tour does not have.
bool HasPage(TutorialType type, int page) {
    if (type == TutorialType::Club)
        return page >= kFirstClubTourPage && page <= kLastClubTourPage;
    return type != TutorialType::ClubDetail || (page >= 0 && page < std::ssize(kClubNotes));
}

// Brings the part of the lobby that a page explains to the front. True when the lobby had to move. The first step
// too: the lobby may have been left on another page, and a step would light up what is not there.
bool TurnLobbyFor(int page) {
    using enum E_PAGE_TYPE;
    const E_PAGE_TYPE wanted = page < kFirstTablesPage || page == kEndPage ? Page_Home
                               : page < kFirstClubsPage                    ? Page_TableList
                                                                           : Page_Club;
    LobbyController* lobby = GameUIManager::Instance().GetLobbyUI();
    if (!lobby || lobby->GetPageView() == wanted)
        return false;
    if (wanted == Page_Home)
        lobby->GotoHome();
    else if (wanted == Page_TableList)
        lobby->GotoTableList();
    else
        lobby->GotoClub();
    return true;
}

} // namespace

bool IsTourDue(TutorialType type, int page) {
    if (GlobalFunction::isFirstRegistUser && !Preferences::HasKey(SeenKey(type, page)))
        return true;
    GlobalFunction::isFirstRegistUser = false;
    return false;
}

namespace {

class TutorialPopup final : public InstantiatePopup {
    void Awake() override {
        const SnapTextBox& box = tutorialActionController->TextBox();
        box.btn_Skip.OnClick(this, &TutorialPopup::OnClick_Skip);
        box.btn_Left.OnClick(this, [this] { GoToPage(curPage - 1); });
        box.btn_Right.OnClick(this, [this] { GoToPage(curPage + 1); });
        btn_Background.OnClick(this, &TutorialPopup::OnClick_Background);
        btn_Start.OnClick(this, &TutorialPopup::OnClick_Start);
        btn_SkipConfirm.OnClick(this, &TutorialPopup::OnClick_SkipConfirm);
        btn_SkipCancel.OnClick(this, &TutorialPopup::OnClick_SkipCancel);
        btn_Finish.OnClick(this, &TutorialPopup::ClosePopup);
    }

    bool ShowPopup() override {
        tutorialType = GetParam().Get<TutorialType>("tutorialType");
        const int page = GetParam().GetInt("clubPage");
        if (!HasPage(tutorialType, page)) {
            JQDebug::LogErr("TutorialPopup", "ShowPopup - no such page [{0}]", page);
            return false;
        }
        if (!IsTourDue(tutorialType, page)) {
            immediatelyClosePopup();
            return true;
        }
        Preferences::SetString(SeenKey(tutorialType, page), "TRUE");
        SoundManager::Instance().PlaySound(Sound::Popup);
        InstantiatePopup::ShowPopup();
        Begin(page);
        return true;
    }

    void ClosePopup() override {
        // A step that is still on its way must not turn the lobby after the tour.
        tutorialActionController->Hide();
        InstantiatePopup::ClosePopup();
    }

    // Popups outlive the lobby: the session may end, or a table open, in the middle of its tour.
    void Update() override {
        const LobbyController* lobby = GameUIManager::Instance().GetLobbyUI();
        if (tutorialType == TutorialType::Tutorial && !IsClose() && !(lobby && lobby->IsShow()))
            ClosePopup();
    }

    void Begin(int page) {
        tutorialActionController->Reset();
        for (const Node& card : {page_Start, popup_Skip, popup_End, page_ClubDetail}) {
            card.StopTweens();
            card.SetActive(false);
            card.SetAlpha(0);
        }
        switch (tutorialType) {
        case TutorialType::Tutorial: curPage = kStartPage; return FadeIn(page_Start);
        case TutorialType::Club: curPage = page; return OpenClubPage();
        case TutorialType::ClubDetail:
            text_ClubDetailTitle.SetTerm(QString(kClubNotes[page]) + "_title");
            text_ClubDetailContext.SetTerm(kClubNotes[page]);
            return FadeIn(page_ClubDetail, kNoteFadeTime);
        }
    }

    void GoToPage(int page) {
        if (page <= kStartPage || page > kEndPage)
            return;
        const int from = std::exchange(curPage, page);
        // The first step opens at once, from the start page and back from the second step alike; every later page
        // waits for the step before it to leave.
        if (page > 1)
            return tutorialActionController->ActionHide([this] { OpenLobbyPage(); });
        if (from == kStartPage)
            FadeOut(page_Start);
        OpenLobbyPage();
    }

    void OpenLobbyPage() {
        const double delay = TurnLobbyFor(curPage) ? kLobbyGlideTime : 0;
        if (curPage == kEndPage) {
            FadeIn(popup_End);
            return TrackingManager::Instance().Tracking_CompleteTutorial();
        }
        tutorialActionController->TextBox().btn_Left.SetActive(curPage > 1);
        tutorialActionController->SetOpen(tutorialPageTemplete.at(curPage - 1), delay, false);
    }

    void OpenClubPage() { tutorialActionController->SetOpen(tutorialPageTemplete.at(curPage), kClubStepDelay, true); }

    void OnClick_Start() {
        GoToPage(kStartPage + 1);
        TrackingManager::Instance().Tracking_StartTutorial();
    }

    void OnClick_Background() {
        if (tutorialType == TutorialType::Tutorial) {
            if (curPage == kEndPage)
                ClosePopup();
            else
                GoToPage(curPage + 1);
        } else if (tutorialType == TutorialType::Club && curPage < kLastClubTourPage) {
            ++curPage;
            tutorialActionController->ActionHide([this] { OpenClubPage(); });
        } else {
            ClosePopup();
        }
    }

    void OnClick_Skip() {
        tutorialActionController->Dim();
        FadeIn(popup_Skip);
    }

    void OnClick_SkipConfirm() {
        ClosePopup();
        TrackingManager::Instance().Tracking_SkipTutorial();
    }

    void OnClick_SkipCancel() {
        FadeOut(popup_Skip);
        tutorialActionController->Undim();
    }

    void FadeIn(const Node& card, double seconds = kFadeTime) {
        card.SetActive(true);
        card.SetInteractable(true);
        Animate(card).FadeTo(1, seconds, Ease::OutSine);
    }

    void FadeOut(const Node& card) {
        card.SetInteractable(false);
        Animate(card).FadeTo(0, kFadeTime, Ease::OutSine).OnComplete([card] { card.SetActive(false); });
    }

    UI_FIELDS(TutorialPageTemplate, tutorialPageTemplete);
    UI_FIELD(TutorialActionController, tutorialActionController);
    UI_FIELD(Button, btn_Background);
    UI_FIELD(Node, page_Start);
    UI_FIELD(Button, btn_Start);
    UI_FIELD(Node, popup_Skip);
    UI_FIELD(Button, btn_SkipConfirm);
    UI_FIELD(Button, btn_SkipCancel);
    UI_FIELD(Node, popup_End);
    UI_FIELD(Button, btn_Finish);
    UI_FIELD(Node, page_ClubDetail);
    UI_FIELD(Label, text_ClubDetailTitle);
    UI_FIELD(Label, text_ClubDetailContext);

    TutorialType tutorialType = TutorialType::Tutorial;
    int curPage = kStartPage;
};

} // namespace

REGISTER_BEHAVIOUR(TutorialPopup);
