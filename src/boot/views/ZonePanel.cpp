#include "boot/GameConfig.h"
#include "boot/startup/LoginManager.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "engine/services/Settings.h"
#include "framework/JQDebug.h"
#include "framework/UIUtil.h"

namespace {

// In the order of the template's buttons.
constexpr SERVERZONE kZones[] = {SERVERZONE::TEST_QYL, SERVERZONE::TEST_WYZ, SERVERZONE::QA, SERVERZONE::CHECK,
                                 SERVERZONE::REAL};
// The developer login servers from this one on belong to the second developer zone.
constexpr int kFirstServerOfDev2 = 2;

// For developers: goes on against another zone, or against a login server of their own network.
class ZonePanel final : public Behaviour {
    void Awake() override {
        _buttonClose.OnClick(this, [this] { Destroy(); });
        for (size_t i = 0; i < std::min(_buttonZone.size(), std::size(kZones)); ++i)
            _buttonZone[i].OnClick(this, [this, i] { Select(kZones[i]); });

        const QStringList& servers = Settings::Get().developerLoginServers;
        for (int i = 0; i < std::ssize(_buttonServer); ++i) {
            _buttonServer[i].SetActive(i < servers.size());
            _buttonServer[i].Caption().SetText(servers.value(i));
            _buttonServer[i].OnClick(this, [this, i] { SelectServer(i); });
        }
    }

    void SelectServer(int index) {
        GameConfig::lsIp = Settings::Get().developerLoginServers.value(index);
        JQDebug::Log("serverZone", "IP [{0}] / Port [{1}]", GameConfig::lsIp, GameConfig::lsPort);
        Select(index < kFirstServerOfDev2 ? SERVERZONE::DEV : SERVERZONE::DEV2);
    }

    void Select(SERVERZONE zone) {
        UIUtil::PlayClick();
        LoginManager::Instance().SelectZone(zone);
        Destroy();
    }

    UI_FIELDS(Button, _buttonZone);
    UI_FIELDS(Button, _buttonServer);
    UI_FIELD(Button, _buttonClose);
};

} // namespace

REGISTER_BEHAVIOUR(ZonePanel);
