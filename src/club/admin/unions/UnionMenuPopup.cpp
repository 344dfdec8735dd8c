// A union's menu for the hosts of one of its clubs. Which buttons it offers follows whether the club created the
// union and the player's role in the club; the last one disbands the union for the master club's master and takes
// the club out of it for a member club's master.

#include "boot/device/SoundManager.h"
#include "club/core/ClubScreens.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubUnionMessages.h"

class UnionMenuPopup final : public InstantiatePopup, public UnionMenuScreen {
public:
    enum class Type { UnionMaster, UnionManager, ClubMaster, ClubManager };

    bool ShowPopup() override {
        InstantiatePopup::ShowPopup();
        SoundManager::Instance().PlaySound(Sound::Popup);
        _clubNumber = GetParam().GetInt("ClubNumber");
        const auto* info = GetParam().GetObject<P_Club_Union_Info_RES>("Info");
        if (!info)
            return false;
        _textUnionName.SetText(info->union_name);
        _textUnionId.SetText(Terms::Get("union_id") + " : " + info->union_id);
        SetType(info->union_master == 1, info->type);
        ShowNewMemberNotificationIcon(info->union_req);
        return true;
    }

    void ShowNewMemberNotificationIcon(int32_t count) override {
        UIUtil::ShowCountBadge(_textNewMemberBadge, _buttonNewMembers.IsActiveSelf() ? count : 0);
    }

private:
    void Awake() override {
        _buttonMembers.OnClick(this, [this] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowUnionMembersPopup(_clubNumber, UnionMembersPopupType::Members);
        });
        _buttonNewMembers.OnClick(this, [this] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowUnionMembersPopup(_clubNumber, UnionMembersPopupType::Applicants);
        });
        _buttonUnionData.OnClick(this, [this] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowUnionDataPopup(_clubNumber);
        });
        _buttonDisbandOrQuit.OnClick(this, [this] { DisbandOrLeave(); });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    // The buttons are laid out in the order members, new members, union data, disband or quit; a role shows some.
    void SetType(bool unionMaster, const QString& role) {
        const bool master = role == "S";
        const bool manager = role == "M";
        _type = unionMaster ? (master ? Type::UnionMaster : Type::UnionManager)
                            : (master ? Type::ClubMaster : Type::ClubManager);
        _buttonMembers.SetActive(true);
        _buttonNewMembers.SetActive(unionMaster && (master || manager));
        _buttonUnionData.SetActive(master || manager);
        _buttonDisbandOrQuit.SetActive(master);
        _buttonDisbandOrQuit.Caption().SetTerm(unionMaster ? "union_menu_disband" : "union_menu_quit");
        _buttonDisbandOrQuit.SetIcon(unionMaster ? "delete_forever" : "logout");
    }

    void DisbandOrLeave() {
        UIUtil::PlayClick();
        const int32_t clubNumber = _clubNumber;
        switch (_type) {
        case Type::ClubMaster:
            PopupManager::Instance().ShowMessageBox(
                E_MESSAGEBOX_TYPE::YESNO, Guarded([this, clubNumber](E_BUTTON_TYPE answer) {
                    if (answer != E_BUTTON_TYPE::Yes)
                        return;
                    NetworkManager::Instance().lcs_club_Club_Union_LeaveClub_REQ(clubNumber);
                    ClosePopup();
                }),
                Terms::Get("union_menu_quit_main"));
            break;
        case Type::UnionMaster:
            // The question comes with the server's first answer.
            NetworkManager::Instance().lcs_club_Club_Union_Disband_Step1_REQ(clubNumber);
            ClosePopup();
            break;
        case Type::UnionManager:
        case Type::ClubManager: break;
        }
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Label, _textUnionName);
    UI_FIELD(Label, _textUnionId);
    UI_FIELD(Button, _buttonMembers);
    UI_FIELD(Button, _buttonNewMembers);
    UI_FIELD(Label, _textNewMemberBadge);
    UI_FIELD(Button, _buttonUnionData);
    UI_FIELD(Button, _buttonDisbandOrQuit);

    int32_t _clubNumber = 0;
    Type _type = Type::ClubManager;
};

REGISTER_BEHAVIOUR(UnionMenuPopup);
