#include "boot/device/SoundManager.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"

namespace {

// The two ways into a club, on the home page and on the club page.
class ClubButtons final : public Behaviour {
    void Awake() override {
        // TODO(club): _buttonCreateClub asks the server for a new club.
        _buttonCreateClub.OnClick(this, [] {
            SoundManager::Instance().PlaySound(Sound::Click);
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {},
                                                    Terms::Get("common_not_in_this_version"));
        });
        _buttonJoinClub.OnClick(this, [] {
            SoundManager::Instance().PlaySound(Sound::Click);
            PopupManager::Instance().ShowClubJoinPopup();
        });
    }

    UI_FIELD(Button, _buttonCreateClub);
    UI_FIELD(Button, _buttonJoinClub);
};

} // namespace

REGISTER_BEHAVIOUR(ClubButtons);
