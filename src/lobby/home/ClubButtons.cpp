#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"

namespace {

// The two ways into a club, on the home page and on the club page.
class ClubButtons final : public Behaviour {
    void Awake() override {
        // The answer creates the club, or asks whether to pay for one more.
        _buttonCreateClub.OnClick(this, [] {
            UIUtil::PlayClick();
            GlobalFunction::isFirstCreateClub = GlobalFunction::isFirstRegistUser;
            NetworkManager::Instance().lcs_club_P_Club_Create_REQ();
        });
        _buttonJoinClub.OnClick(this, [] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowClubJoinPopup();
        });
    }

    UI_FIELD(Button, _buttonCreateClub);
    UI_FIELD(Button, _buttonJoinClub);
};

} // namespace

REGISTER_BEHAVIOUR(ClubButtons);
