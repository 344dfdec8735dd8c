#include "tests/robustness/Robustness.h"

#include "boot/views/SceneManager.h"
#include "engine/Probe.h"
#include "engine/Stage.h"
#include "engine/services/Preferences.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "sandbox/Sandbox.h"
#include "table/core/records/TableInfoManager.h"

namespace {

const QString kKeptPreference = "KeptThroughEverything";

bool IsAtIntro() {
    return SceneManager::Instance().GetCurrentSceneType() <= E_SCENE_TYPE::Intro;
}

} // namespace

uint64_t Robustness::Seed() {
    return qEnvironmentVariable("VELTRANE_SEED", "1").toULongLong();
}

bool Robustness::IsLong() {
    return !qEnvironmentVariableIsEmpty("VELTRANE_LONG");
}

void Robustness::SetUp() {
    Preferences::SetString(kKeptPreference, "kept");
    Preferences::Save();
    // A quiet sandbox, so that the screens broken here are the only ones that open.
    driver.Switch({"quiet"});
}

void Robustness::TearDown() {
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString(kKeptPreference), "kept");
    if (HasFailure())
        std::printf("VELTRANE_SEED=%s\n%s", std::to_string(Seed()).c_str(), qUtf8Printable(driver.VisibleTexts()));
}

bool Robustness::TapIfReachable(const QString& target) {
    for (const Node& node : Probe::Find(target)) {
        if (Probe::Obstacle(node).isEmpty()) {
            driver.TapAt(Probe::VisibleRect(node).center());
            return true;
        }
    }
    return false;
}

bool Robustness::MoveTowardLobby() {
    PopupManager& popups = PopupManager::Instance();
    if (popups.IsShowLoadingUI() || TapIfReachable("_buttonTryAgain"))
        return true;
    // A box is answered by its own button, whichever box it is: one stacked over another of its kind is not
    // registered, and once either has closed the other is not either, so the back key does not find them.
    if (TapIfReachable("popup_instantiate_topmost_MesssageBox/_buttonConfirm"))
        return true;
    if (popups.IsShowInstantiatePopup()) {
        driver.Key("Escape");
        return true;
    }
    // Without a registered popup the back key would ask to quit; a purchase left unregistered closes by its buttons.
    if (popups.IsPopupUp()) {
        for (const char* button : {"_buttonClose", "_buttonCancel", "_buttonOK"})
            if (TapIfReachable(QString("popup_instantiate_layer_Purchase/") + button))
                break;
        return true;
    }
    if (!IsAtIntro())
        return !NetworkManager::Instance().IsLsConnected() || NetworkManager::Instance().isRelogin ||
               driver.Sees("_goAuth");
    for (const auto& [field, text] : {std::pair{"_inputUserID", "demo"}, {"_inputPassword", "demo-1234"}}) {
        if (!TapIfReachable(QString("_goAuth/") + field))
            return true;
        Probe::Key("Ctrl+A");
        Probe::Type(text);
    }
    driver.Step();
    TapIfReachable("_buttonLogin");
    return true;
}

void Robustness::ReachLobby() {
    // Twice in a row, since a lobby that has just come up may yet ask for something.
    for (int moves = 0, calm = 0; calm < 2; ++moves) {
        if (moves == 300)
            throw Driver::Failure("there is no way back to the lobby");
        driver.Wait(0.5);
        calm = MoveTowardLobby() ? 0 : calm + 1;
    }
}

int Robustness::SitAfresh(int tableNo, const QString& opponents) {
    const QString table = QString::number(tableNo);
    if (!_tablesVisited.empty()) {
        for (const int visited : _tablesVisited)
            driver.Run(QString("sandbox table-hold %1\n sandbox table-kick %1").arg(visited));
        driver.Switch({"drop"});
        // The opponents finish their hand.
        driver.Sandbox().Advance(std::chrono::minutes(10));
        PopupManager::Instance().CloseAllPopup();
    }
    _tablesVisited.insert(tableNo);
    ReachLobby();
    driver.Run(QString("sandbox balance gold 1000000 demo\n sandbox table-hold %1").arg(table));
    driver.Switch(QStringList{"table-opponents", table} + opponents.split(' '));

    // The server may have held the table, and then the client has gone back to it.
    const std::shared_ptr<TableInfo> held = TableInfoManager::Instance().GetTableInfoByTableNumber(tableNo);
    const int slot = held ? int(held->gcKey) : OpenTable(tableNo);
    if (Table(slot)->IsMyPlayerInTable())
        return slot;
    TakeSeat(slot, 0);
    if (IsOpenFace(tableNo))
        driver.Wait(1);
    else
        BuyIn(slot, 500'000);
    return slot;
}

QPointF Robustness::AnyPlace() {
    const std::vector<QRectF> tappables = Probe::Tappables();
    if (tappables.empty() || random.Percent(10))
        return QPointF(random.Between(0, Stage::Width - 1), random.Between(0, Stage::Height - 1));
    return Pick(tappables).center();
}

void Robustness::Fidget() {
    static const QStringList texts = {"0", "-1", "99999999999999999999999", "%1 {0}", "<b>", "한글 😀", " ", "a@b.c"};
    const int64_t roll = random.Between(0, 99);
    const QPointF place = AnyPlace();
    if (roll < 68) {
        driver.TapAt(place);
    } else if (roll < 73) {
        // A double tap within one frame, before the first has had any effect on the screen.
        for (int tap = 0; tap < 2; ++tap) {
            Probe::Press(place);
            Probe::Release(place);
        }
    } else if (roll < 85) {
        driver.DragBetween(place, AnyPlace());
    } else if (roll < 88) {
        Probe::Wheel(place, int(random.Between(-20, 20)));
    } else if (roll < 92) {
        Probe::Type(Pick(texts));
    } else {
        driver.Key("Escape");
    }
}
