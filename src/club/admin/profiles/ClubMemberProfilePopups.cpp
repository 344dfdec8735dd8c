// A member's club profile as another member of the club sees it: the plain profile with its rakeback button, and the
// hosts' profile with the memo, the role, removal, the agent's management and the agent's weekly detail.

#include "boot/AccountManager.h"
#include "boot/DataConstants.h"
#include "boot/device/SoundManager.h"
#include "club/admin/members/ClubMemberRow.h"
#include "club/admin/profiles/ClubLastWeek.h"
#include "club/core/ClubManager.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubMemberMessages.h"
#include "table/core/seats/ColorText.h"

namespace {

// Tells the server which of a member's two rates is meant: the button of the plain profile sends 0
// with the member's own rate, the one of the hosts' profile sends 1 with his agent rate.
enum RakebackKind : int32_t { MemberRakeback = 0, AgentRakeback = 1 };
// All four bytes are full, so this is opaque white wherever the alpha byte stands.
constexpr uint32_t kWhite = 0xFFFFFFFF;

} // namespace

// The plain profile (72), also the agent's own (83).
class ClubMemberProfilePopupBase : public InstantiatePopup {
public:
    // Copies the answer into _profile, from which the button handlers later take the club, the
    // member and the rates. Without an answer the old copy is dropped, so that a handler cannot
    // act on the member shown before, and no label is written.
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        const auto* info = GetParam().GetObject<P_Club_Profile_RES>("info");
        if (!info) {
            _profile.reset();
            return true;
        }
        _profile = *info;
        // The flag has three cases: true shows the button, false hides it, and when it is left out
        // the button's state is not touched here.
        if (const bool* edit = GetParam().GetObject<bool>("EditRakeback"))
            _goRakebackButton.SetActive(*edit);
        const _s_club_profile& data = info->data;
        _playerPortrait->SetAvatar(data.member_img);
        _textNickname.SetText(data.member_name);
        _textUID.SetText(QString("(UID: %1)").arg(data.uid));
        _textRakebackRate.SetText(QString::number(data.member_rakeback_per));
        _textAgentRakebackRate.SetText(QString::number(data.member_agent_rakeback_per));
        _textLastLogin.SetText(Terms::Get("clubmembers_filter_lastlogin") + ": " + data.last_login);
        _textFee.SetText(GlobalFunction::DisplayClubChipText(data.member_fee));
        _textWinnings.SetText(GlobalFunction::DisplayClubChipText(data.member_winnings));
        _textRakeback.SetText(GlobalFunction::DisplayClubChipText(data.member_rakeback));
        _textHandsPlayed.SetText(GlobalFunction::GroupDigits(data.member_hands_play));
        SoundManager::Instance().PlaySound(Sound::Popup);
        return true;
    }

protected:
    // The hosts' profile calls this from its own Awake, so both profiles share these two handlers.
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
        _goRakebackButton.OnClick(this, [this] {
            UIUtil::PlayClick();
            // Club, rate and member come from the one copied answer, so they belong together.
            // After a showing without an answer the tap only clicks.
            if (_profile)
                NetworkManager::Instance().lcs_club_P_Club_RakeBackPer_Edit_Before_REQ(
                    MemberRakeback, _profile->club_no, _profile->data.member_rakeback_per, _profile->target_no);
        });
    }

    // Empty before the first answer and after a showing without one. Test it before use, since
    // reading through an empty optional is undefined behaviour. It is protected because the hosts'
    // profile works on the same copy.
    std::optional<P_Club_Profile_RES> _profile;

private:
    UI_FIELD(Button, _buttonClose);
    UI_FIELD(PlayerPortrait, _playerPortrait);
    UI_FIELD(Label, _textNickname);
    UI_FIELD(Label, _textUID);
    // ShowPopup writes the labels below without asking whether the layout has them, just as it
    // does the required ones above.
    UI_OPTIONAL(Label, _textRakebackRate);
    UI_OPTIONAL(Label, _textAgentRakebackRate);
    UI_OPTIONAL(Label, _textLastLogin);
    UI_OPTIONAL(Label, _textFee);
    UI_OPTIONAL(Label, _textWinnings);
    UI_OPTIONAL(Label, _textRakeback);
    UI_OPTIONAL(Label, _textHandsPlayed);
    UI_OPTIONAL(Button, _goRakebackButton);
};

REGISTER_BEHAVIOUR(ClubMemberProfilePopupBase);

// The hosts' profile of a manager, an agent or a member (73, 74, 75 and, with the member's agent, 80).
class ClubMemberProfileForMasterPopupBase final : public ClubMemberProfilePopupBase {
public:
    // The base must run first, because it fills or empties _profile, and everything below reads
    // that copy and not the parameters. Without a profile the switches, the memo and the buttons
    // are left as they were.
    bool ShowPopup() override {
        ClubMemberProfilePopupBase::ShowPopup();
        if (!_profile)
            return true;
        const _s_club_profile& data = _profile->data;
        ShowRole();
        _textMemo.SetText(data.member_memo.isEmpty() ? Terms::Get("memberdetails_noremark")
                                                     : QString(data.member_memo));
        _textUplineAgent.SetText(data.memberupline_agent);
        // Only the master removes members, and not from the rakeback screen.
        const bool fromRakeback = PopupManager::Instance().GetInstantiatePopup(PopupType::Club_RakebackForAdmin);
        // Two rules meet on this button. Here it is hidden by the open rakeback screen or by an
        // "M" in user_level, which is not the member_level that ShowRole reads; ShowRole then
        // greys it unless the member's role is "R".
        _buttonDeleteMember.SetActive(!fromRakeback && data.user_level != "M");
        // The detail behind this button is requested for an agent, so it is offered for no other
        // role.
        _buttonDetail.SetActive(data.member_level == "A");
        return true;
    }

private:
    // Without the call to the base the close button and the member's rakeback button would have no
    // handler on this profile.
    void Awake() override {
        ClubMemberProfilePopupBase::Awake();
        _buttonMemo.OnClick(this, [this] { EditMemo(); });
        // The three switches listen to clicks and not to changes, because ShowRole sets them from
        // code and that must not count as a wish for a new role.
        _toggleManager.OnClick(this, [this] { ToManager(); });
        _toggleMember.OnClick(this, [this] { ToMember(); });
        _toggleAgent.OnClick(this, [this] { ToAgent(); });
        _buttonAgentRakeback.OnClick(this, [this] {
            UIUtil::PlayClick();
            if (_profile)
                NetworkManager::Instance().lcs_club_P_Club_RakeBackPer_Edit_Before_REQ(
                    AgentRakeback, _profile->club_no, _profile->data.member_agent_rakeback_per, _profile->target_no);
        });
        _buttonManageAgent.OnClick(this, [this] {
            UIUtil::PlayClick();
            if (_profile)
                PopupManager::Instance().ShowClubManageAgentPopup(_profile->club_no, _profile->target_no,
                                                                  _profile->data.member_agent_rakeback_per);
        });
        _buttonDeleteMember.OnClick(this, [this] { Delete(); });
        _buttonDetail.OnClick(this, [this] {
            UIUtil::PlayClick();
            if (!_profile)
                return;
            // The week is worked out at the tap, so a profile left open past the end of a week
            // still asks for the right one. On a Wednesday the bounds are the Sundays ten and
            // three days back.
            const ClubWeek week = GetLastWeek(GlobalFunction::GetCurrentTime().date());
            NetworkManager::Instance().lcs_club_P_Club_Agent_Detail_REQ(_profile->club_no, _profile->target_no,
                                                                        week.from, week.to);
        });
    }

    // Gives "M", "A" or "R" as the server sent it, or an empty text without a profile. The empty
    // text equals none of the letters, so ShowRole then leaves every switch off and ToManager and
    // ToMember ask nothing.
    QString Role() const { return _profile ? _profile->data.member_level : QString(); }

    // The switch of the member's role is on, its label blue and the others white; a tap never turns a switch itself.
    void ShowRole() const {
        const QString role = Role();
        const auto show = [&role](const Toggle& toggle, const Label& label, const char* letter) {
            toggle.SetOn(role == letter);
            label.SetColor(ColorText(role == letter ? DataConstants::COMMON_BLUE_COLOR : kWhite));
        };
        show(_toggleManager, _textManager, "M");
        show(_toggleAgent, _textAgent, "A");
        show(_toggleMember, _textMember, "R");
        // SetDisable takes the opposite of what is allowed. For "A" the management is open and
        // removal greyed, for "R" it is the other way round, and for "M" both are greyed; an agent
        // has to become a member before he can be removed.
        _buttonManageAgent.SetDisable(role != "A");
        _buttonDeleteMember.SetDisable(role != "R");
    }

    void EditMemo() {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowInputPopup(Terms::Get("memo_title"), Terms::Get("memo_addnotes"),
                                                Terms::Get("common_save"), Guarded([this](const QString& memo) {
                                                    // Tested when the memo is saved and not when the
                                                    // input opens, since the profile may have been shown
                                                    // again without an answer in between. The label
                                                    // keeps the old memo, as only ShowPopup writes it.
                                                    if (_profile)
                                                        NetworkManager::Instance().lcs_club_P_Club_Memo_REQ(
                                                            _profile->club_no, _profile->target_no, memo);
                                                }));
    }

    // Asks first, then sends the new role and closes the profile.
    void AskRole(const char* term, const QString& level) {
        // The level is captured by value, because the answer comes after this function has
        // returned and the caller's temporary text is gone.
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::YESNO, Guarded([this, level](E_BUTTON_TYPE answer) {
                                                    if (answer == E_BUTTON_TYPE::Yes)
                                                        SendRole(level, 0);
                                                }),
                                                Terms::Get(term));
    }

    // The percentage is the agent's rate: ToAgent passes the typed one, while AskRole passes 0 for
    // the roles of manager and member. The profile closes without waiting for the server, as
    // _profile still holds the old role.
    void SendRole(const QString& level, int32_t percent) {
        if (!_profile)
            return;
        NetworkManager::Instance().lcs_club_P_Club_Role_Edit_REQ(_profile->club_no, _profile->target_no, level,
                                                                 percent);
        ClosePopup();
    }

    // The question depends on the role that is given up: a member's change gets the general text,
    // an agent's change its own. For a manager neither branch applies, so the tap only resets the
    // switches.
    void ToManager() {
        UIUtil::PlayClick();
        ShowRole();
        if (Role() == "R")
            AskRole("memberdetails_rollsetting_info", "M");
        else if (Role() == "A")
            AskRole("memberdetails_rollsetting_agent_change", "M");
    }

    // The counterpart of ToManager, with "M" as the role left under the general text; a tap on the
    // switch of a plain member asks nothing.
    void ToMember() {
        UIUtil::PlayClick();
        ShowRole();
        if (Role() == "M")
            AskRole("memberdetails_rollsetting_info", "R");
        else if (Role() == "A")
            AskRole("memberdetails_rollsetting_agent_change", "R");
    }

    // Any member becomes an agent, or an agent gets a new rate, with a rate from 0 to 80.
    void ToAgent() {
        // Unlike the other two, this does not look at the current role, since an agent comes here
        // for a new rate. A missing profile is caught only in SendRole.
        UIUtil::PlayClick();
        ShowRole();
        PopupManager::Instance().ShowInputDescriptionPopup(
            Terms::Get("memberdetails_rollsetting_title"), Terms::Get("memberdetails_rollsetting_agent"), {},
            Terms::Get("rakeback_input"), Terms::Get("common_confirm"), Guarded([this](const QString& text) {
                bool isNumber = false;
                const int rate = text.trimmed().toInt(&isNumber);
                // The flag is needed because toInt gives 0 for text it cannot read, and 0 is a
                // rate that may be chosen. Empty, non-numeric and overflowing text ends here too;
                // with the bounds 0 and 80, " 80 " passes and 81 does not.
                if (!isNumber || rate < ClubManager::MIN_RAKE_RATE || rate > ClubManager::MAX_RAKE_RATE) {
                    // A rate out of bounds is refused and not cut to the nearest bound. No role is
                    // sent and the profile stays open for another try.
                    PopupManager::Instance().ShowMessageBox(
                        E_MESSAGEBOX_TYPE::OK, {},
                        Format(Terms::Get("rake_rate_error"), ClubManager::MIN_RAKE_RATE, ClubManager::MAX_RAKE_RATE));
                    return;
                }
                SendRole("A", rate);
            }),
            InputContentType::IntegerNumber, InputEnableCondition::None, 0);
    }

    // The answer closes the profile.
    void Delete() {
        UIUtil::PlayClick();
        // This first test is for the name in the question below. The answer needs a test of its
        // own, since it comes later and _profile may have been emptied by then.
        if (!_profile)
            return;
        PopupManager::Instance().ShowMessageBox(
            E_MESSAGEBOX_TYPE::YESNO, Guarded([this](E_BUTTON_TYPE answer) {
                if (answer == E_BUTTON_TYPE::Yes && _profile)
                    NetworkManager::Instance().lcs_club_P_Club_Del_Member_REQ(_profile->club_no, _profile->target_no);
            }),
            Format(Terms::Get("memberdetails_deletemember_info"), QString(_profile->data.member_name)));
    }

    UI_FIELD(Label, _textMemo);
    UI_FIELD(Button, _buttonMemo);
    UI_FIELD(Toggle, _toggleManager);
    UI_FIELD(Toggle, _toggleAgent);
    UI_FIELD(Toggle, _toggleMember);
    UI_FIELD(Label, _textManager);
    UI_FIELD(Label, _textAgent);
    UI_FIELD(Label, _textMember);
    UI_FIELD(Button, _buttonManageAgent);
    UI_FIELD(Button, _buttonDeleteMember);
    UI_OPTIONAL(Button, _buttonAgentRakeback);
    UI_OPTIONAL(Button, _buttonDetail);
    UI_OPTIONAL(Label, _textUplineAgent);
};

REGISTER_BEHAVIOUR(ClubMemberProfileForMasterPopupBase);

// An agent's totals, last week and this week, with the way to his members.
class ClubAgentDetailPopup final : public InstantiatePopup {
public:
    // The two numbers are stored whether or not a detail came along, because the button to the
    // members needs nothing else. Without a detail the labels are not written.
    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        _clubNumber = GetParam().GetInt("ClubNumber");
        _userNumber = GetParam().GetLong("UserNumber");
        if (const auto* detail = GetParam().GetObject<_s_club_agent_detail>("AgentDetailInfo")) {
            _textRakebackRate.SetText(QString::number(detail->member_agent_rakeback_per));
            _textTotalFee.SetText(GlobalFunction::DisplayClubChipText(detail->member_total_fee));
            _textLastWeekFee.SetText(GlobalFunction::DisplayClubChipText(detail->member_last_week_fee));
            _textThisWeekFee.SetText(GlobalFunction::DisplayClubChipText(detail->member_this_week_fee));
            _textTotalWinnings.SetText(GlobalFunction::DisplayClubChipText(detail->member_total_winning));
            _textLastWeekWinnings.SetText(GlobalFunction::DisplayClubChipText(detail->member_last_week_winning));
            _textThisWeekWinnings.SetText(GlobalFunction::DisplayClubChipText(detail->member_this_week_winning));
            _textMemberCount.SetText(GlobalFunction::GroupDigits(detail->member_cnt));
        }
        SoundManager::Instance().PlaySound(Sound::Popup);
        return true;
    }

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
        _buttonMemberList.OnClick(this, [this] {
            UIUtil::PlayClick();
            // The numbers are members of this popup, so they are handed over before it closes.
            PopupManager::Instance().ShowClubMemberPopup(_clubNumber, ClubMemberType::Agent, _userNumber, false);
            ClosePopup();
        });
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Button, _buttonMemberList);
    UI_OPTIONAL(Label, _textRakebackRate);
    UI_OPTIONAL(Label, _textTotalFee);
    UI_OPTIONAL(Label, _textLastWeekFee);
    UI_OPTIONAL(Label, _textThisWeekFee);
    UI_OPTIONAL(Label, _textTotalWinnings);
    UI_OPTIONAL(Label, _textLastWeekWinnings);
    UI_OPTIONAL(Label, _textThisWeekWinnings);
    UI_OPTIONAL(Label, _textMemberCount);

    // Both are set anew at each showing, so the member list opens for the agent shown last.
    int32_t _clubNumber = 0;
    int64_t _userNumber = 0;
};

REGISTER_BEHAVIOUR(ClubAgentDetailPopup);
