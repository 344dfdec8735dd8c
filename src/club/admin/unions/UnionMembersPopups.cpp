// A union's clubs: the member clubs, the clubs applying to join with the buttons that decide them, one member club's
// figures with its table right and its removal, and what each club earned for the union.

#include "boot/device/SoundManager.h"
#include "club/admin/common/ClubWebCall.h"
#include "club/core/ClubManager.h"
#include "club/core/ClubScreens.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"
#include "framework/text/MoneyText.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubUnionMessages.h"

namespace {

constexpr auto kMemberRow = "Popup/Club/rows/UnionMemberRow";
constexpr auto kEarningsRow = "Popup/Club/rows/UnionDataRow";

// Sets the translated caption before the id, giving "caption : 1234" in the rows and in a club's
// detail.
QString IdText(const QString& id) {
    return Terms::Get("club_main_id") + " : " + id;
}

} // namespace

// --- One club of the members' or the applicants' list

class gridItem_UnionMember final : public Behaviour {
public:
    void Set(UnionMembersPopupType type, int32_t viewingClub, const _s_union_club_data& club) {
        // Two clubs are kept: the one looking at the list, in whose name the requests go out, and
        // the one in the row, which they are about. Despite its name, _applicantClubNumber also
        // holds a member club's number when the members are listed.
        _clubNumber = viewingClub;
        _applicantClubNumber = club.club_no;
        _textName.SetText(club.club_name);
        _textId.SetText(IdText(club.club_id));
        // Exactly one of the two groups of controls shows for either type, so a member row offers
        // the detail and an applicant row the two decisions.
        _goMembersState.SetActive(type == UnionMembersPopupType::Members);
        _goApplicantsState.SetActive(type == UnionMembersPopupType::Applicants);
        ClubManager::Instance().SetClubMark(club.club_img, viewingClub, _imageClubMark, _imageClubCustomMark);
    }

private:
    void Awake() override {
        // The handlers read both club numbers at the tap, so they are attached once and still fit
        // when Set gives the row another club.
        _buttonDetail.OnClick(this, [this] {
            UIUtil::PlayClick();
            NetworkManager::Instance().lcs_club_Club_Union_Member_Detail_REQ(_clubNumber, _applicantClubNumber);
        });
        // Accepting and refusing are sent at once, with no question in between, and neither
        // handler touches the list itself.
        _buttonAccept.OnClick(this, [this] {
            UIUtil::PlayClick();
            NetworkManager::Instance().lcs_club_P_Club_Union_Applicant_Approve_REQ(_clubNumber, _applicantClubNumber);
        });
        _buttonRefuse.OnClick(this, [this] {
            UIUtil::PlayClick();
            NetworkManager::Instance().lcs_club_P_Club_Union_Applicant_Reject_REQ(_clubNumber, _applicantClubNumber);
        });
    }

    UI_FIELD(Image, _imageClubMark);
    UI_FIELD(Image, _imageClubCustomMark);
    UI_FIELD(Label, _textName);
    UI_FIELD(Label, _textId);
    UI_FIELD(Node, _goMembersState);
    UI_FIELD(Button, _buttonDetail);
    UI_FIELD(Node, _goApplicantsState);
    UI_FIELD(Button, _buttonAccept);
    UI_FIELD(Button, _buttonRefuse);

    int32_t _clubNumber = 0;
    int32_t _applicantClubNumber = 0;
};

REGISTER_BEHAVIOUR(gridItem_UnionMember);

// --- The members or the applicants

class UnionMembersPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        SoundManager::Instance().PlaySound(Sound::Popup);
        _clubNumber = GetParam().GetInt("ClubNumber");
        _type = GetParam().Get<UnionMembersPopupType>("Type", UnionMembersPopupType::Members);
        // Emptied before the request, so the clubs of the previous showing are not seen under the
        // new title. The no-data sign is hidden too, since nothing is known until the answer
        // comes.
        _clubs.clear();
        _scroll.SetCount(0);
        _goNoData.SetActive(false);
        if (_type == UnionMembersPopupType::Applicants) {
            _textTitle.SetTerm("union_menu_newmembers");
            SendApplicantsListReq();
        } else {
            _textTitle.SetTerm("union_menu_members");
            SendMemberListReq();
        }
        return true;
    }

private:
    void Awake() override {
        _scroll.OnFillRow(this, [this](int index) -> Node {
            // The list may ask for an index that _clubs does not hold; it then gets an empty node
            // instead of a read past the end.
            if (index < 0 || index >= std::ssize(_clubs))
                return {};
            const Node row = _scroll.NewRow(kMemberRow);
            if (auto* item = row.GetBehaviour<gridItem_UnionMember>())
                item->Set(_type, _clubNumber, _clubs[index]);
            return row;
        });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    void OnDisable() override {
        // Both handlers are removed whichever list was shown, so an answer that comes after the
        // popup is disabled does not fill it.
        SignalManager::Disconnect(stringSignalGetUnionMemberListInfo, this, &UnionMembersPopup::OnMembers);
        SignalManager::Disconnect(stringSignalGetUnionApplicantsListInfo, this, &UnionMembersPopup::OnApplicants);
    }

    void SendMemberListReq() {
        // The other list's handler goes first: a late answer with the applicants would otherwise
        // be shown as members.
        SignalManager::Disconnect(stringSignalGetUnionApplicantsListInfo, this, &UnionMembersPopup::OnApplicants);
        // Connected before the request is sent, so that no answer can arrive with nobody
        // listening.
        SignalManager::Connect(stringSignalGetUnionMemberListInfo, this, &UnionMembersPopup::OnMembers);
        NetworkManager::Instance().lcs_club_P_Club_Union_Member_REQ(_clubNumber);
    }

    void SendApplicantsListReq() {
        SignalManager::Disconnect(stringSignalGetUnionMemberListInfo, this, &UnionMembersPopup::OnMembers);
        // The mirror image of SendMemberListReq, with the members' handler removed and the
        // applicants' one connected before asking.
        SignalManager::Connect(stringSignalGetUnionApplicantsListInfo, this, &UnionMembersPopup::OnApplicants);
        NetworkManager::Instance().lcs_club_P_Club_Union_Applicant_REQ(_clubNumber);
    }

    // An answer about another club can only be a late one, asked while this popup showed that club; taken, it would
    // list another union's clubs under this one.
    void OnMembers(const JQVariant& bag) {
        if (const auto* info = bag.GetObject<P_Club_Union_Member_RES>("info_res"); info && info->club_no == _clubNumber)
            Show(info->list_data);
    }

    void OnApplicants(const JQVariant& bag) {
        if (const auto* info = bag.GetObject<P_Club_Union_Applicant_RES>("info_res");
            info && info->club_no == _clubNumber)
            Show(info->list_data);
    }

    void Show(const std::vector<_s_union_club_data>& clubs) {
        // A copy is needed because the list fills its rows later through the callback, while the
        // argument belongs to the message being handled.
        _clubs = clubs;
        _scroll.SetCount(int(_clubs.size()));
        _scroll.Refresh();
        // A union always has its master club, so only the applicants can be none.
        _goNoData.SetActive(_type == UnionMembersPopupType::Applicants && _clubs.empty());
    }

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Button, _buttonClose);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoData);

    int32_t _clubNumber = 0;
    UnionMembersPopupType _type = UnionMembersPopupType::Members;
    std::vector<_s_union_club_data> _clubs;
};

REGISTER_BEHAVIOUR(UnionMembersPopup);

// --- One member club, seen from the union

class UnionClubDetailPopup final : public InstantiatePopup, public UnionClubDetailScreen {
public:
    // Shows a detail that has already arrived: the server's answer is in the arguments and no
    // request is made here. Without that answer it returns false before any label is changed.
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        SoundManager::Instance().PlaySound(Sound::Popup);
        _clubNumber = GetParam().GetInt("ClubNumber");
        const auto* info = GetParam().GetObject<P_Club_Union_Member_Detail_RES>("Info");
        if (!info)
            return false;
        const _s_union_club_detail_data& detail = info->data;
        // Must be set before SetPopupType, which compares it with the viewing club to decide about
        // the remove button.
        _targetClubNumber = detail.data.club_no;
        // The name and number are copied from the message because the removal question needs them
        // later, long after this call.
        _targetClubName = detail.data.club_name;
        _textName.SetText(detail.data.club_name);
        _textId.SetText(IdText(detail.data.club_id));
        _textMembers.SetText(GlobalFunction::GroupDigits(detail.member_cnt));
        _textOperatingChips.SetText(GlobalFunction::DisplayClubChipText(detail.operating_chips));
        _textHands.SetText(GlobalFunction::GroupDigits(detail.hands_cnt));
        _textWinLoss.SetText(WinLossText(detail.winloss));
        // Three cases: a gain is positive, a loss negative, and exactly 0 takes the ordinary text
        // colour.
        _textWinLoss.SetColor(detail.winloss > 0 ? "positive" : detail.winloss < 0 ? "negative" : "text");
        SetPopupType(_clubNumber);
        // Only the value 1 grants tables for the whole union; any other value shows as club only.
        // AskRight sends the right back in the same form, as 1 or 0.
        SetCreateTableToggle(detail.create_table == 1);
        ClubManager::Instance().SetClubMark(detail.data.club_img, _clubNumber, _imageClubMark, _imageClubCustomMark);
        return true;
    }

    // Only what the server confirmed: a tap asks, and the answer sets the two.
    void SetCreateTableToggle(bool unionAll) override {
        // Remembered so that AskRight can tell a real change from a tap on the choice already in
        // force.
        _unionAll = unionAll;
        _toggleUnionAll.SetOn(unionAll);
        _toggleClubOnly.SetOn(!unionAll);
    }

    // A loss keeps its minus sign; a gain is marked with a plus.
    static QString WinLossText(int64_t hundredths) {
        // A value of 1250 is 12.5 chips and gets a plus in front, -300 shows the minus it already
        // has, and 0 gets no sign.
        return hundredths > 0 ? "+" + GlobalFunction::DisplayClubChipText(hundredths)
                              : GlobalFunction::DisplayClubChipText(hundredths);
    }

private:
    void Awake() override {
        // The taps land on buttons, not on the toggles, which only display. A tap therefore cannot
        // move a toggle before the server has agreed.
        _buttonUnionAll.OnClick(this, [this] { AskRight(true); });
        _buttonClubOnly.OnClick(this, [this] { AskRight(false); });
        _buttonRemove.OnClick(this, [this] { AskRemoval(); });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    // The detail area is the union master club's alone; within it, only its master may remove another club.
    void SetPopupType(int32_t viewingClub) {
        // If the club is not found, the detail area and the remove button stay as they are.
        const ClubInfo* club = ClubManager::Instance().GetClub(viewingClub);
        if (!club)
            return;
        const bool master = club->unionMaster;
        _goDetail.SetActive(master);
        if (!master)
            return;
        // A manager of the master club sees the figures but no remove button. For the master it
        // depends on the target: viewed from club 7, club 9 can be removed, while club 7 itself
        // cannot.
        if (club->memberType == ClubMemberType::Manager)
            _buttonRemove.SetActive(false);
        else if (club->memberType == ClubMemberType::Master)
            _buttonRemove.SetActive(_targetClubNumber != viewingClub);
    }

    void AskRight(bool unionAll) {
        // Asking for the right already in force does nothing, without sound, question or request.
        if (unionAll == _unionAll)
            return;
        UIUtil::PlayClick();
        // The numbers are copied so that the answer applies to the club the question was about,
        // even if the popup shows another by then. The callback does not capture the popup, so it
        // can run without it.
        const int32_t clubNumber = _clubNumber;
        const int32_t target = _targetClubNumber;
        PopupManager::Instance().ShowMessageBox(
            E_MESSAGEBOX_TYPE::CONFIRMCANCEL,
            [clubNumber, target, unionAll](E_BUTTON_TYPE answer) {
                if (answer == E_BUTTON_TYPE::Yes)
                    NetworkManager::Instance().lcs_club_Club_Union_Auth_CreateTable_REQ(clubNumber, target,
                                                                                        unionAll ? 1 : 0);
            },
            Terms::Get("union_menu_authority_change"));
    }

    void AskRemoval() {
        UIUtil::PlayClick();
        const int32_t clubNumber = _clubNumber;
        const int32_t target = _targetClubNumber;
        // This callback closes the popup and so captures it, which is why it is wrapped in
        // Guarded, unlike the one in AskRight. The club numbers are still copied, for the same
        // reason as there.
        PopupManager::Instance().ShowMessageBox(
            E_MESSAGEBOX_TYPE::YESNO, Guarded([this, clubNumber, target](E_BUTTON_TYPE answer) {
                if (answer != E_BUTTON_TYPE::Yes)
                    return;
                // The popup closes as soon as the request is sent, without waiting for the
                // server's answer. Any answer but Yes leaves it open.
                NetworkManager::Instance().lcs_club_Club_Union_RemoveClub_REQ(clubNumber, target);
                ClosePopup();
            }),
            Terms::Format("union_menu_remove_popup", _targetClubName));
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Image, _imageClubMark);
    UI_FIELD(Image, _imageClubCustomMark);
    UI_FIELD(Label, _textName);
    UI_FIELD(Label, _textId);
    UI_FIELD(Node, _goDetail);
    UI_FIELD(Label, _textMembers);
    UI_FIELD(Label, _textOperatingChips);
    UI_FIELD(Label, _textHands);
    UI_FIELD(Label, _textWinLoss);
    UI_FIELD(Toggle, _toggleUnionAll);
    UI_FIELD(Button, _buttonUnionAll);
    UI_FIELD(Toggle, _toggleClubOnly);
    UI_FIELD(Button, _buttonClubOnly);
    UI_FIELD(Button, _buttonRemove);

    int32_t _clubNumber = 0;
    int32_t _targetClubNumber = 0;
    QString _targetClubName;
    bool _unionAll = false;
};

REGISTER_BEHAVIOUR(UnionClubDetailPopup);

// --- What each club earned for the union

namespace {

// One club's row: its earnings for the union and, kept apart from them, its insurance earnings,
// each for all time, last week and this week.
struct UnionData {
    QString clubName;
    QString clubId;
    QString clubImg;
    // Shown as hundredths of a chip, a 32-bit amount would end at 21,474,836.47 chips, hence 64
    // bits.
    int64_t earningsHistory = 0;
    int64_t earningsLastWeek = 0;
    int64_t earningsThisWeek = 0;
    int64_t insuranceHistory = 0;
    int64_t insuranceLastWeek = 0;
    int64_t insuranceThisWeek = 0;
};

// The rows in the server's order; none without a "list", nothing from a refusal or a misshapen answer.
std::optional<std::vector<UnionData>> ReadUnionData(const WebAnswer& answer) {
    if (!answer.Succeeded())
        return std::nullopt;
    std::vector<UnionData> rows;
    const JsonReader reader = answer.Reader();
    for (const JsonReader& entry : reader.OptionalList()) {
        // The reference holds only until the next emplace_back, which may move the rows, so each
        // row is filled completely within its own turn.
        UnionData& row = rows.emplace_back();
        row.clubName = entry.Text("nm");
        row.clubId = entry.Text("id");
        row.clubImg = entry.Text("img");
        // Read whole: a club's all-time earnings may outgrow 32 bits, and a narrower read would lose the list.
        row.earningsHistory = entry.Long("history_earnings");
        row.earningsLastWeek = entry.Long("lastweek_earnings");
        row.earningsThisWeek = entry.Long("thisweek_earnings");
        row.insuranceHistory = entry.Long("history_ins_earnings");
        row.insuranceLastWeek = entry.Long("lastweek_ins_earnings");
        row.insuranceThisWeek = entry.Long("thisweek_ins_earnings");
    }
    // Asked once all rows are read, so one unreadable entry discards the whole list instead of
    // showing some clubs with zeros.
    return reader.IsUsable() ? std::optional(std::move(rows)) : std::nullopt;
}

} // namespace

// Shows one club's six amounts. It has no buttons and keeps nothing, so a row can be given another
// club simply by calling Set again.
class gridItem_UnionData final : public Behaviour {
public:
    void Set(const UnionData& data) {
        _textName.SetText(data.clubName);
        // The bare id, without the caption that IdText adds in the other lists.
        _textId.SetText(data.clubId);
        _textEarningsHistory.SetText(GlobalFunction::DisplayClubChipText(data.earningsHistory));
        _textEarningsLastWeek.SetText(GlobalFunction::DisplayClubChipText(data.earningsLastWeek));
        _textEarningsThisWeek.SetText(GlobalFunction::DisplayClubChipText(data.earningsThisWeek));
        _textInsuranceHistory.SetText(GlobalFunction::DisplayClubChipText(data.insuranceHistory));
        _textInsuranceLastWeek.SetText(GlobalFunction::DisplayClubChipText(data.insuranceLastWeek));
        _textInsuranceThisWeek.SetText(GlobalFunction::DisplayClubChipText(data.insuranceThisWeek));
        ClubManager::Instance().SetClubMark(data.clubImg, -1, _imageClubMark, _imageClubCustomMark);
    }

private:
    UI_FIELD(Image, _imageClubMark);
    UI_FIELD(Image, _imageClubCustomMark);
    UI_FIELD(Label, _textName);
    UI_FIELD(Label, _textId);
    UI_FIELD(Label, _textEarningsHistory);
    UI_FIELD(Label, _textEarningsLastWeek);
    UI_FIELD(Label, _textEarningsThisWeek);
    UI_FIELD(Label, _textInsuranceHistory);
    UI_FIELD(Label, _textInsuranceLastWeek);
    UI_FIELD(Label, _textInsuranceThisWeek);
};

REGISTER_BEHAVIOUR(gridItem_UnionData);

// Loads every row with a single request, without pages, and fills the list from its own copy.
class UnionDataPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        SoundManager::Instance().PlaySound(Sound::Popup);
        _clubNumber = GetParam().GetInt("ClubNumber");
        // Emptied before asking, which also decides what a failure looks like: no rows, instead of
        // those of the club shown before.
        _rows.clear();
        _scroll.SetCount(0);
        // Ends a request still waiting from an earlier showing; its answer would otherwise
        // overwrite the rows of the club shown now. The statistics popups number their requests
        // for this purpose, here the routine itself is stopped.
        StopAllRoutines();
        StartRoutine(SendGetNotificationInfo(_clubNumber));
        return true;
    }

private:
    void Awake() override {
        _scroll.OnFillRow(this, [this](int index) -> Node {
            // The same guard as in the members' list: an index beyond the rows gets an empty node.
            if (index < 0 || index >= std::ssize(_rows))
                return {};
            const Node row = _scroll.NewRow(kEarningsRow);
            if (auto* item = row.GetBehaviour<gridItem_UnionData>())
                item->Set(_rows[index]);
            return row;
        });
        _buttonExport.OnClick(this, [this] {
            UIUtil::PlayClick();
            // Exports nothing itself. It opens the statistics popup for the same club, where a
            // period is chosen and the export is offered.
            PopupManager::Instance().ShowClubDataPopup(_clubNumber);
        });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    // The club number is passed by value, so the coroutine holds its own copy while it waits.
    Routine SendGetNotificationInfo(int32_t clubNumber) {
        const WebApi::Fields fields{{"club", clubNumber}};
        const WebAnswer answer =
            co_await ClubWebCall(WebApi::Endpoint::Club, 14, fields, ClubWebReport("UnionDataPopup", false));
        // Only a readable answer replaces the rows. After a failure they are still empty from
        // ShowPopup, and the count below is set to 0.
        if (std::optional<std::vector<UnionData>> rows = ReadUnionData(answer))
            _rows = std::move(*rows);
        _scroll.SetCount(int(_rows.size()));
        _scroll.Refresh();
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Button, _buttonExport);
    UI_FIELD(ListView, _scroll);

    int32_t _clubNumber = 0;
    std::vector<UnionData> _rows;
};

REGISTER_BEHAVIOUR(UnionDataPopup);
