// One notice in full, and the host's form for writing one to chosen roles of the club.

#include "boot/DataManager.h"
#include "club/notice/ClubNotices.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "net/NetworkManager.h"

namespace {

// Fills two popups from the parameter bag they are opened with and sends what their buttons ask
// for. The reader copies the bag into its labels and numbers; a delete runs as a coroutine over
// the web service, and its success goes through the same ClosePopup as the close button, so the
// follow-up requests sit in one place. The writer checks the form, sends it through NetworkManager
// and closes at once, so the server's answer is shown outside this popup. An empty bag keeps
// either of them from showing.
constexpr char kClubNotificationPopupTag[] = "ClubNotificationPopup";

void Tell(const QString& term) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get(term));
}

// Closing it loads the open list again and asks for the club's view, whose unread count has changed.
class ClubNotificationPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        // Checked before any member is written and before the base class is called, so an empty
        // bag changes nothing here.
        if (bag.Count() == 0) {
            JQDebug::LogErr("ClubNotificationPopup", "ShowPopup - _vParam is null");
            return false;
        }
        callback = bag.Get<OnPopupDone>("callback");
        _clubNumber = bag.GetInt("ClubNumber");
        _notificationNumber = bag.GetInt("NotificationNumber");
        _textFrom.SetText(bag.GetString("from"));
        _textTitle.SetText(bag.GetString("title"));
        _textMain.SetText(bag.GetString("main"));
        _buttonDelete.SetActive(bag.Get<bool>("isDeletable"));
        return InstantiatePopup::ShowPopup();
    }

    void ClosePopup() override {
        // A second call on a closed popup must do nothing, or the list would reload and the club's
        // view would be requested twice.
        if (IsClose())
            return;
        InstantiatePopup::ClosePopup();
        // The callback is moved out before it is called, so it runs once per show. The base class
        // has closed this popup by now, which matters because the callback may open another, such
        // as the club tutorial.
        if (const OnPopupDone done = std::exchange(callback, {}))
            done();
        // The cast gives null for a popup that is no ClubNoticeListScreen, and then nothing is
        // reloaded.
        if (auto* list = dynamic_cast<ClubNoticeListScreen*>(
                PopupManager::Instance().GetInstantiatePopup(PopupType::ClubNotificationList)))
            list->ReloadFromFirstPage();
        NetworkManager::Instance().lcs_club_P_Club_Main_View_REQ(_clubNumber);
    }

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
        _buttonDelete.OnClick(this, [this] {
            UIUtil::PlayClick();
            // The notice shown on entering a club carries -1 and has no number on the board, so no
            // request may go out for it.
            if (_notificationNumber != -1)
                StartRoutine(DoDelete(_clubNumber, _notificationNumber));
        });
    }

    // A refused delete says so and leaves the notice open, where it still is.
    Routine DoDelete(int32_t clubNumber, int32_t number) {
        const WebApi::Fields fields{{"num", number}};
        // Both numbers came in by value, so they stay those of the click while the coroutine
        // waits. Call puts the club's number in front of num.
        const WebAnswer answer =
            co_await ClubNotices::Call(ClubNotices::Delete, clubNumber, fields, kClubNotificationPopupTag);
        // Without a reply the error has already been logged by Call, and the notice stays open.
        if (!answer.Arrived())
            co_return;
        if (answer.result != 0)
            co_return void(GlobalFunction::ShowErrorWebAPI(answer.result));
        ClosePopup();
    }

    UI_FIELD(Label, _textFrom);
    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textMain);
    UI_FIELD(Button, _buttonDelete);
    UI_FIELD(Button, _buttonClose);

    int32_t _clubNumber = 0;
    int32_t _notificationNumber = -1;
    OnPopupDone callback;
};

class ClubSendNotificationPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        if (bag.Count() == 0) {
            JQDebug::LogErr("ClubSendNotificationPopup", "ShowPopup - _vParam is null");
            return false;
        }
        _clubNumber = bag.GetInt("ClubNumber");
        // Label and field take the same constants, 20 for the title and 256 for the body, so the
        // limit shown and the limit set stay equal.
        _textTitleLimit.SetTerm("club_noti_txt_limit", ClubNotices::kTitleLimit);
        _textBodyLimit.SetTerm("club_noti_txt_limit", ClubNotices::kBodyLimit);
        _inputTitle.SetLimit(ClubNotices::kTitleLimit);
        _inputBody.SetLimit(ClubNotices::kBodyLimit);
        return InstantiatePopup::ShowPopup();
    }

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
        _buttonSend.OnClick(this, &ClubSendNotificationPopup::OnClickSend);
    }

    void OnClickSend() {
        UIUtil::PlayClick();
        const DataManager& data = DataManager::Instance();
        const QString title = _inputTitle.Text();
        // The checks stop at the first failure, so one message shows at a time and nothing is
        // sent.
        if (title.isEmpty())
            return Tell("input_title");
        if (data.CheckBanString(title))
            return Tell("bannedword_txt");
        if (_inputBody.Text().isEmpty())
            return Tell("message_input");
        // A banned word in the title refuses the notice, but in the body it is only replaced. The
        // cleaned text goes both into the field and into the request.
        const QString body = data.ReplaceBanString(_inputBody.Text());
        _inputBody.SetText(body);
        NetworkManager::Instance().lcs_club_P_Club_Admin_Notifi_REQ(
            _clubNumber, _toggleMembers.IsOn(), _toggleManagers.IsOn(), _toggleAgents.IsOn(), title, body);
        ClosePopup();
    }

    UI_FIELD(InputField, _inputTitle);
    UI_FIELD(InputField, _inputBody);
    UI_FIELD(Label, _textTitleLimit);
    UI_FIELD(Label, _textBodyLimit);
    UI_FIELD(Toggle, _toggleMembers);
    UI_FIELD(Toggle, _toggleManagers);
    UI_FIELD(Toggle, _toggleAgents);
    UI_FIELD(Button, _buttonSend);
    UI_FIELD(Button, _buttonClose);

    int32_t _clubNumber = 0;
};

} // namespace

REGISTER_BEHAVIOUR(ClubNotificationPopup);
REGISTER_BEHAVIOUR(ClubSendNotificationPopup);
