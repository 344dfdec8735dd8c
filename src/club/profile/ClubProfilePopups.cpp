// A new club's welcome, and the club's details for its staff: the totals, its notices and the way out.

#include "boot/device/SoundManager.h"
#include "boot/tables/Countries.h"
#include "club/core/ClubManager.h"
#include "club/core/ClubScreens.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubRakebackMessages.h"

namespace {

// Shows two popups filled from their parameter bags. The welcome draws the new club and can ask
// the server for its edit view before closing. The details popup puts placeholders in its totals
// and requests the real ones, which come in later through SetData, while RefreshNotificationMark
// sets the unread icon from the record ClubManager holds. The member type read on showing decides
// whether the send button appears and whether the last button leaves or disbands the club.
// FlagSprite gives an empty name for an unknown country code.
QString FlagSprite(const QString& code) {
    const int index = Countries::IndexOf(code);
    return index < 0 ? QString() : QString(Countries::all[index].code).toLower();
}

class ClubCreatedPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        const bool shown = InstantiatePopup::ShowPopup();
        const JQVariant& bag = GetParam();
        _clubNumber = bag.GetInt("ClubNumber");
        _textClubName.SetText(bag.GetString("Name"));
        _textClubID.SetText(Terms::Get("club_main_id") + " : " + bag.GetString("ID"));
        _imageNationalFlag.SetSprite(FlagSprite(bag.GetString("National")));
        // A new club has a built-in mark.
        ClubManager::Instance().SetClubMark(bag.GetString("Image1"), 0, _imageClubMark, _imageClubCustomMark);
        SoundManager::Instance().PlaySound(Sound::Popup);
        return shown;
    }

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
        _buttonEdit.OnClick(this, [this] {
            UIUtil::PlayClick();
            // Only the request goes out from here; the welcome closes without waiting for the
            // reply and opens no editor itself.
            NetworkManager::Instance().lcs_club_P_Club_Edit_View_REQ(_clubNumber);
            ClosePopup();
        });
    }

    UI_FIELD(Image, _imageClubMark);
    UI_FIELD(Image, _imageClubCustomMark);
    UI_FIELD(Image, _imageNationalFlag);
    UI_FIELD(Label, _textClubName);
    UI_FIELD(Label, _textClubID);
    UI_FIELD(Button, _buttonEdit);
    UI_FIELD(Button, _buttonClose);

    int32_t _clubNumber = 0;
};

// For the master, managers and agents; a plain member's popup stays empty.
class ClubDetailPopup final : public InstantiatePopup, public ClubDetailScreen {
public:
    bool ShowPopup() override {
        // The base class runs before the bag is read, so the early returns below skip only the
        // filling and still report its result.
        const bool shown = InstantiatePopup::ShowPopup();
        const JQVariant& bag = GetParam();
        if (bag.Count() == 0) {
            JQDebug::LogErr("ClubDetailPopup", "ShowPopup - _vParam is null");
            return shown;
        }
        _clubNumber = bag.GetInt("ClubNumber");
        // None is the fallback for a bag without a member type, and it ends in the return below.
        _memberType = bag.Get("MemberType", ClubMemberType::None);
        if (_memberType == ClubMemberType::None || _memberType == ClubMemberType::Member)
            return shown;
        _textRakeFee.SetText(::Format("{0} + {1}", Terms::Get("common_rake"), Terms::Get("common_fee")));
        // The dashes stand until SetData puts the server's totals over them, so figures from an
        // earlier show don't pass for this club's meanwhile.
        for (const Label& total : {_textGames, _textRake, _textHands})
            total.SetText("-");
        // None and Member have returned above, so this keeps the send button for the master and
        // managers and hides it from agents.
        _goSendNotification.SetActive(_memberType != ClubMemberType::Agent);
        _textDisbandOrLeaveClub.SetTerm(_memberType == ClubMemberType::Master ? "club_admin_btn_disband"
                                                                              : "club_btn_leavethclub");
        // Uses the count already held, without waiting for the reply to the request below.
        RefreshNotificationMark(_clubNumber);
        NetworkManager::Instance().lcs_club_P_Club_Data_Total_REQ(_clubNumber);
        return shown;
    }

    void SetData(const P_Club_Data_Total_RES& totals) override {
        _textGames.SetText(GlobalFunction::GroupDigits(totals.game_cnt));
        // Rake and fee come as one figure, which fits the joined label set in ShowPopup, and are
        // formatted as chips; the two counts only get grouped digits.
        _textRake.SetText(GlobalFunction::DisplayClubChipText(totals.reak_fee));
        _textHands.SetText(GlobalFunction::GroupDigits(totals.hands));
    }

    // A plain mark, without the count: lit while any notice is unread.
    void RefreshNotificationMark(int32_t clubNumber) override {
        // The icon keeps its state if ClubManager has no record of the club.
        if (const ClubInfo* club = ClubManager::Instance().GetClub(clubNumber))
            _goUnreadNotificationIcon.SetActive(club->unreadNotificationCount != 0);
    }

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
        _buttonSendNotification.OnClick(this, [this] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowClubSendNotificationPopup(_clubNumber);
        });
        _buttonShowNotification.OnClick(this, [this] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowClubNotificationListPopup(_clubNumber);
        });
        _buttonDisbandOrLeaveClub.OnClick(this, &ClubDetailPopup::OnClickDisbandOrLeaveClub);
    }

    void OnClickDisbandOrLeaveClub() {
        UIUtil::PlayClick();
        // Copied so that the answer acts on the club the question was about, even if the popup has
        // since been shown for another.
        const int32_t club = _clubNumber;
        PopupManager& popups = PopupManager::Instance();
        if (_memberType == ClubMemberType::Manager || _memberType == ClubMemberType::Agent) {
            // The answer comes later and closes this popup through `this`, hence Guarded. A yes
            // sends the request and closes at once, without waiting for the result; any other
            // answer changes nothing.
            popups.ShowMessageBox(E_MESSAGEBOX_TYPE::YESNO, Guarded([this, club](E_BUTTON_TYPE answer) {
                                      if (answer != E_BUTTON_TYPE::Yes)
                                          return;
                                      NetworkManager::Instance().lcs_club_P_Club_Leave_Member_REQ(club);
                                      ClosePopup();
                                  }),
                                  Terms::Get("club_pop_leavetheclub_info"));
        } else if (_memberType == ClubMemberType::Master) {
            // This callback holds only the club's number and touches no member, so it does without
            // Guarded. The popup stays open, as a yes only sends the first step of disbanding.
            popups.ShowMessageBox(
                E_MESSAGEBOX_TYPE::YESNO,
                [club](E_BUTTON_TYPE answer) {
                    if (answer == E_BUTTON_TYPE::Yes)
                        NetworkManager::Instance().lcs_club_P_Club_DisBand_Step_1_REQ(club);
                },
                Terms::Get("club_disband_confrim_msg"));
        }
    }

    UI_FIELD(Label, _textRakeFee);
    UI_FIELD(Label, _textGames);
    UI_FIELD(Label, _textRake);
    UI_FIELD(Label, _textHands);
    UI_FIELD(Label, _textDisbandOrLeaveClub);
    UI_FIELD(Node, _goSendNotification);
    UI_FIELD(Node, _goUnreadNotificationIcon);
    UI_FIELD(Button, _buttonSendNotification);
    UI_FIELD(Button, _buttonShowNotification);
    UI_FIELD(Button, _buttonDisbandOrLeaveClub);
    UI_FIELD(Button, _buttonClose);

    int32_t _clubNumber = 0;
    // Read both for the last button's text and for its action, so the two agree. With None or
    // Member a click on it only plays the sound.
    ClubMemberType _memberType = ClubMemberType::None;
};

} // namespace

REGISTER_BEHAVIOUR(ClubCreatedPopup);
REGISTER_BEHAVIOUR(ClubDetailPopup);
