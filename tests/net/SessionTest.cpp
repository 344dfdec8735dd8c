#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "boot/device/GPSManager.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "net/Transport.h"
#include "net/Veltrane_PacketProcess.h"
#include "net/session/ReconnectPopup.h"
#include "net/session/SessionCommands.h"
#include "protocol/Catalogue.h"
#include "protocol/lobby/LoginMessages.h"
#include "protocol/table/ConnectMessages.h"
#include "protocol/table/PlayMessages.h"
#include "tests/net/Peer.h"

#include <gtest/gtest.h>

namespace {

using View = SessionHooks::View;

// The connection manager over a real socket, with notes in `calls` in place of the features above it.
class Session : public testing::Test, public Transport {
protected:
    void SetUp() override {
        const auto note = [this](QString name) { return [this, name] { calls << name; }; };
        const auto noteSlot = [this](QString name) {
            return [this, name](int64_t slot) { calls << name + QString::number(slot); };
        };
        network.hooks.startUp = {
            .reconnect = [this] { Dial(); }, .returnToIntro = note("intro"), .currentView = [this] { return view; }};
        network.hooks.lobby.restartPage = note("lists");
        network.hooks.tables = {.findEmptySlot = [this](bool) { return ++lastSlot; },
                                .reserveSlot = noteSlot("reserve"),
                                .releaseSlot = noteSlot("release"),
                                .hasTable = [](int64_t) { return true; },
                                .removeTable = noteSlot("remove"),
                                .removeAllTables = note("removeAll")};
        Dial();
        Handshake();
    }

    void TearDown() override {
        popups.CloseAllPopup();
        network.Disconnect();
        Application::StepSeconds(1);
        network.hooks = {};
        network.transport = nullptr;
    }

    void SendToLogin(MessageView message) override { calls << Catalogue::Find(message.header->message_id())->name; }
    void SendToTable(int64_t, MessageView) override {}

    void Dial() {
        ++attempts;
        network.Connect("127.0.0.1", peer.Port(), false);
    }

    void Handshake() {
        ASSERT_EQ(Next(), Hex("0800 00ff 0100 0000"));
        peer.SendKeys();
        ASSERT_EQ(Next(), Hex("0800 00ff 0300 0000"));
        ASSERT_TRUE(StepUntil([this] { return network.IsLsConnected(); }));
    }

    static bool StepUntil(const std::function<bool()>& done) { return RunUntil(done, Application::Step); }

    // The client's next message that is not a ping.
    std::string Next() {
        std::string message;
        do
            message = peer.Next(Application::Step);
        while (message.substr(4).starts_with("00ff0000") || message.substr(4).starts_with("01ff0400"));
        return message;
    }

    std::string Calls() { return std::exchange(calls, {}).join(' ').toStdString(); }

    ReconnectPopup* Popup() const { return popups.GetInstantiatePopup<ReconnectPopup>(PopupType::Reconnect); }
    bool PopupSays(const char* term) const {
        return Popup() && Popup()->Root().Find("_textMsg").Get("text") == Terms::Get(term);
    }
    void TryAgain() const { Popup()->Root().Find("_buttonTryAgain").Call("clicked"); }

    void LoseLink() {
        peer.Close();
        ASSERT_TRUE(StepUntil([this] { return PopupSays("Disconnect_msg1"); }));
        EXPECT_TRUE(network.isRelogin);
    }

    void OpenTunnel() {
        network.RelayConnect("192.0.2.1", 8000, 1);
        ASSERT_TRUE(Next().starts_with(Hex("1800 01ff 0000")));
        peer.Send("1800 01ff 0200 0000 0100000000000000 a100000000000000");
    }

    NetworkManager& network = NetworkManager::Instance();
    PopupManager& popups = PopupManager::Instance();
    Peer peer;
    QStringList calls;
    View view = View::Lobby;
    int attempts = 0;
    int lastSlot = 0;
};

TEST_F(Session, AnOpenTunnelJoinsItsSlotsTableAndAClosedOneRemovesIt) {
    AccountManager::Instance().userNumber = 5'000'000'000;
    AccountManager::Instance().sessionKey = "key";
    network.SetTableDataInfo(1, {.tableNumber = 104, .clubNumber = 7, .gameOption = 3});
    OpenTunnel();

    P_Connect_Version_REQ version;
    P_Connect_REQ join;
    ASSERT_TRUE(pk_encoder::read_relay(version, QByteArray::fromHex(Next().c_str())));
    ASSERT_TRUE(pk_encoder::read_relay(join, QByteArray::fromHex(Next().c_str())));
    EXPECT_EQ(std::tie(join.tableNo, join.my_club_no, join.gameOptionNo, join.userNo, join.loginSessionKey),
              std::tuple(104, 7, 3u, 5'000'000'000, QString("key")));
    EXPECT_EQ(network.GetTableDataInfo(1), nullptr);
    EXPECT_EQ(Calls(), "reserve1");

    peer.Send("1000 01ff 0300 0000 0100000000000000");
    ASSERT_TRUE(StepUntil([this] { return !calls.isEmpty(); }));
    EXPECT_EQ(Calls(), "release1 remove1");
}

// A table's tunnel that closes first lets a club's table open its club's home, and then a tournament's re-entry take
// the slot, whichever of them keeps the view; the view goes only when neither does.
TEST_F(Session, AClosedTunnelAsksTheClubFirstAndThenTheReEntry) {
    struct Case {
        bool clubKeeps, reEntry;
        const char* calls;
    };
    for (const auto& [clubKeeps, reEntry, expected] :
         {Case{false, false, "release1 club1 reEntry1 remove1"}, Case{true, false, "release1 club1 reEntry1"},
          Case{false, true, "release1 club1 reEntry1"}, Case{true, true, "release1 club1 reEntry1"}}) {
        network.hooks.clubs.keepsClosedTable = [this, keeps = clubKeeps](int64_t slot) {
            calls << "club" + QString::number(slot);
            return keeps;
        };
        network.hooks.tournaments.continueReEntry = [this, keeps = reEntry](int64_t slot) {
            calls << "reEntry" + QString::number(slot);
            return keeps;
        };
        network.SetTableDataInfo(1, {.tableNumber = 104});
        network.RelayConnect("192.0.2.1", 8000, 1);
        // Past the close of the round before.
        while (!Next().starts_with(Hex("1800 01ff 0000")))
            ;
        peer.Send("1800 01ff 0200 0000 0100000000000000 a100000000000000");
        Next();
        Next();
        Calls();
        peer.Send("1000 01ff 0300 0000 0100000000000000");
        ASSERT_TRUE(StepUntil([this] { return calls.size() >= 3; }));
        Application::StepSeconds(0.1);
        EXPECT_EQ(Calls(), expected) << clubKeeps << reEntry;
    }
}

TEST_F(Session, ATunnelThatCannotBeUsedGivesItsSlotBack) {
    network.SetTableDataInfo(2, {.tableNumber = 104});
    network.RelayConnect("game.example", 8000, 2);
    EXPECT_EQ(Calls(), "release2");
    EXPECT_EQ(network.GetTableDataInfo(2), nullptr) << "a desktop table key would stay taken";
    EXPECT_TRUE(popups.IsShowInstantiatePopup()) << "the player is told";
    popups.CloseAllPopup();

    OpenTunnel();
    EXPECT_EQ(Next(), Hex("1000 01ff 0300 0000 a100000000000000")) << "no record says which table to join";
    EXPECT_TRUE(Calls().starts_with("reserve1 release1"));
}

TEST_F(Session, AnEntryWhoseFirstMessagesCannotBeReadIsGivenUp) {
    network.PacketProcess().Add(
        +[](const P_Table_Enter_Start_INFO&, int64_t, Command*) {}, OverlayRule::Keep);
    const QByteArray unreadable = "1100 0c00 4d04 0100 0100000000000000 00";
    network.SetTableDataInfo(1, {.tableNumber = 104});
    OpenTunnel();
    const std::string version = Next();
    Next();
    EXPECT_EQ(Calls(), "reserve1");

    peer.Send(unreadable);
    EXPECT_EQ(Next(), Hex("1000 01ff 0300 0000 a100000000000000")) << "the tunnel is closed";
    ASSERT_TRUE(StepUntil([this] { return calls.contains("release1"); }));
    EXPECT_NE(popups.GetInstantiatePopup(PopupType::MessageBox), nullptr) << "the player is told";
    popups.CloseAllPopup();
    Application::StepSeconds(1);

    // Once the table is shown, such a message is only dropped.
    Calls();
    network.SetTableDataInfo(1, {.tableNumber = 104});
    OpenTunnel();
    Next();
    Next();
    network.EntryDone(1);
    peer.Send(unreadable);
    network.SendToTable(1, P_Connect_Version_REQ());
    EXPECT_EQ(Next(), version);
    EXPECT_EQ(popups.GetInstantiatePopup(PopupType::MessageBox), nullptr);
}

TEST_F(Session, ARestrictedTableIsJoinedWithThePositionOrGivenUp) {
    struct Device : LocationService {
        bool IsEnabledByUser() const override { return enabled; }
        Status GetStatus() const override { return status; }
        GeoPosition LastPosition() const override { return {37.5, 127}; }
        bool enabled = false;
        Status status = Status::Initializing;
    };
    ASSERT_FALSE(Settings::Load({{"system", "android"}}));
    GPSManager::Instance().device = std::make_unique<Device>();
    auto& device = static_cast<Device&>(*GPSManager::Instance().device);

    // Refused, then timed out.
    for (const bool enabled : {false, true}) {
        device.enabled = enabled;
        network.SetTableDataInfo(1, {.isGPSRestriction = true});
        OpenTunnel();
        EXPECT_EQ(Next(), Hex("1000 01ff 0300 0000 a100000000000000"));
        Application::StepSeconds(1);
        EXPECT_EQ(network.GetTableDataInfo(1), nullptr);
        EXPECT_TRUE(Calls().starts_with("reserve1 release1"));
    }

    network.SetTableDataInfo(1, {.isGPSRestriction = true});
    OpenTunnel();
    Application::StepSeconds(2);
    device.status = LocationService::Status::Running;
    Next();
    P_Connect_REQ join;
    ASSERT_TRUE(pk_encoder::read_relay(join, QByteArray::fromHex(Next().c_str())));
    EXPECT_EQ(std::tie(join.gps.gpsTy, join.gps.latitude, join.gps.longititude), std::tuple(_e_gps::gps, 37.5, 127.0));
    Settings::Load(QJsonObject());
}

TEST_F(Session, LeavingEndsAtTheIntroOnceAndDoesNotHideTheNextLoss) {
    network.Disconnect();
    network.Disconnect();
    Application::StepSeconds(1);
    EXPECT_EQ(Calls(), "intro");
    EXPECT_EQ(Popup(), nullptr);

    network.Logout();
    EXPECT_EQ(Calls(), "intro");
    Dial();
    Handshake();
    LoseLink();
}

TEST_F(Session, ASecondLoginEndsAtTheIntroWithoutTheKeptLogin) {
    RegisterSessionRows(network.PacketProcess());
    Preferences::SetInt("KeepLogin", 1);
    QByteArray bytes;
    ASSERT_TRUE(pk_encoder::write(P_Error_INFO{._errCd = _e_lcs_err_t::login_multi_login}, bytes));
    peer.SendBytes(bytes);

    ASSERT_TRUE(StepUntil([this] { return calls.contains("intro"); }));
    EXPECT_EQ(Preferences::GetInt("KeepLogin", -1), 0);
    EXPECT_NE(popups.GetInstantiatePopup(PopupType::MessageBox), nullptr);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(Session, WithTheServerGoneThePopupFailsTwiceAndThenLeadsToTheIntro) {
    peer.StopListening();
    attempts = 0;
    LoseLink();
    const double lostAt = Clock::Time();
    ASSERT_TRUE(StepUntil([this] { return PopupSays("Disconnect_msg3"); }));
    EXPECT_NEAR(Clock::Time() - lostAt, 21, 0.5);
    EXPECT_EQ(attempts, 7);

    TryAgain();
    ASSERT_TRUE(StepUntil([this] { return PopupSays("Disconnect_msg3"); }));
    EXPECT_EQ(attempts, 14);

    TryAgain();
    Application::StepSeconds(1);
    EXPECT_EQ(Calls(), "intro");
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(network.isRelogin);
}

TEST_F(Session, TryAgainReplacesALinkWhoseReloginWasNeverGranted) {
    LoseLink();
    Handshake();
    ASSERT_TRUE(StepUntil([this] { return PopupSays("Disconnect_msg3"); }));
    TryAgain();
    Handshake();
    EXPECT_EQ(Calls(), "");
}

TEST_F(Session, AReloginRestoresTheHeldTablesOrElseTheLobby) {
    const std::string lobby = "removeAll P_PupUpList_REQ P_Get_Balance_REQ P_InBox_Cnt_REQ lists";
    const struct {
        View view;
        size_t heldTables;
        std::string calls;
    } cases[] = {
        {View::Lobby, 0, lobby},
        {View::GameRoom, 0, lobby},
        {View::GameRoom, 2, "removeAll reserve1 reserve2 P_GS_Info_REQ lists"},
        {View::Intro, 0, ""},
        {View::GameRoom, 5, lobby},
    };
    network.transport = this;
    // Every loss after the first comes while the popup still reports the last success.
    for (const auto& test : cases) {
        LoseLink();
        Handshake();
        view = test.view;
        DataManager::Instance().lockList.emplace(test.heldTables);
        popups.ShowReconnectPopup(ReconnectPopup::Type::Success);
        EXPECT_EQ(Calls(), test.calls);
        EXPECT_FALSE(network.isRelogin);
    }
    EXPECT_NE(popups.GetInstantiatePopup(PopupType::MessageBox), nullptr) << "five tables do not fit";
    Application::StepSeconds(3);
    EXPECT_EQ(Popup(), nullptr);
}

} // namespace
