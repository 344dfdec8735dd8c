// Every web call from the start to the lobby, broken for as long as the client cares to try, and then mended.

#include "engine/Clock.h"
#include "engine/services/Paths.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "sandbox/core/World.h"
#include "tests/robustness/Robustness.h"
#include "tests/support/FakeWebServer.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

constexpr const char* kFaults[] = {"truncated", "garbage", "mistyped", "misshapen", "500", "never"};
constexpr const char* kCalls[] = {"/cdn*/test.txt",
                                  "/cdn*/config/*",
                                  "/cdn*/localize/*",
                                  "/cdn*/banner/*",
                                  "/ip",
                                  "/log/*",
                                  "conf/1",
                                  "conf/2",
                                  "conf/3",
                                  "conf/4",
                                  "conf/5",
                                  "conf/6",
                                  "conf/8",
                                  "conf/11",
                                  "conf/12",
                                  "msg/10",
                                  "backend/SignInWithUserId",
                                  "backend/GetAccount",
                                  "backend/GetProfile",
                                  "backend/RunFunction",
                                  "backend/WriteEvent"};

class BrokenWeb : public Robustness, public testing::WithParamInterface<size_t> {};

// A start happens once in a process, so a run tries one fault on each call. Six seeds in a row try them all.
TEST_P(BrokenWeb, DoesNotKeepThePlayerOut) {
    const QString call = kCalls[GetParam()];
    const QString fault = kFaults[(GetParam() + Seed()) % std::size(kFaults)];
    SCOPED_TRACE(fault.toStdString());
    driver.Switch({"web", call, fault});
    driver.Start();
    for (const double end = Clock::RealSeconds() + 45; Clock::RealSeconds() < end && MoveTowardLobby();)
        driver.Wait(1);
    driver.Wait(3);
    driver.Switch({"received", call});

    // A call that is never answered stays so: the client must give up by itself, if it needs the answer.
    sandbox::Traffic& traffic = driver.Sandbox().GetWorld().traffic;
    traffic.resumed = nullptr;
    driver.Switch({"resume"});
    ReachLobby();
    driver.Run("tap _tabTables\n until TableRow_401");
}

INSTANTIATE_TEST_SUITE_P(Call, BrokenWeb, testing::Range<size_t>(0, std::size(kCalls)), [](const auto& info) {
    return QString(kCalls[info.param]).split(QRegularExpression("\\W+"), Qt::SkipEmptyParts).join('_').toStdString();
});

class BrokenShop : public Robustness, public testing::WithParamInterface<const char*> {};

// The shop asks the web for the player's things only once it opens, so the list above never reaches that call.
TEST_P(BrokenShop, StillClosesAndOpensAgain) {
    ReachLobby();
    driver.Switch({"web", "backend/GetInventory", GetParam()});
    driver.Run("tap _buttonShop\n wait 5\n sandbox received backend/GetInventory >=1");
    PopupManager::Instance().CloseAllPopup();
    ReachLobby();
    driver.Sandbox().GetWorld().traffic.resumed = nullptr;
    driver.Switch({"resume"});
    driver.Run("wait 1\n tap _buttonShop\n wait 3");
    PopupManager::Instance().CloseAllPopup();
    ReachLobby();
    driver.Run("tap _tabTables\n until TableRow_401");
}

INSTANTIATE_TEST_SUITE_P(Fault, BrokenShop, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param); });

// A screen that asks the web for what it shows, once the lobby is up. `reach` leads to the screen with an honest
// server, `open` makes the call that is broken, and `shown` is what the screen shows once the server is mended.
struct WebScreen {
    const char* name;
    const char* call;
    const char* reach;
    const char* open;
    const char* shown;
};

constexpr WebScreen kScreens[] = {
    {"ClubNotices", "club/11", R"(tap _tabClubs
                                  tap ClubPage/_scroll/"Aurora Room"
                                  until popup_instantiate_fullscreen_ClubMember
                                  gone _loadingPopup
                                  tap _buttonMenu)",
     "tap _buttonNotice", "popup_instantiate_layer_Club_NoticeList"},
    {"ClubStatistics", "club/*", R"(tap _tabClubs
                                    tap ClubPage/_scroll/"Harbour Club"
                                    until popup_instantiate_fullscreen_ClubMaster
                                    gone _loadingPopup)",
     "tap _buttonData", "popup_instantiate_fullscreen_Club_Data/_textGames"},
    {"ClubRecords", "club/1001", R"(tap _tabClubs
                                    tap ClubPage/_scroll/"Harbour Club"
                                    until popup_instantiate_fullscreen_ClubMaster
                                    gone _loadingPopup
                                    tap _buttonCounter
                                    until popup_instantiate_fullscreen_ClubCounter
                                    gone _loadingPopup)",
     "tap _buttonTradeTab", "_tradeRecords/_period"},
    {"OwnProfile", "profile/*", "", "tap _buttonProfile", "popup_instantiate_fullscreen_LobbyProfile/_textExp"},
    {"PlayerList", "msg/1006", "tap _buttonMenu", "tap btn_Players", "UserListRow"},
    {"MiniProfile", "msg/1", R"(tap _buttonMenu
                                tap btn_Players
                                until UserListRow
                                gone _loadingPopup)",
     "tap UserListRow", "popup_instantiate_layer_UserMiniProfile/_textNickName"},
    {"Conversations", "msg/1011", R"(sandbox conversations 3
                                     tap _buttonMenu)",
     "tap btn_Message", "_scrollMessage/item_UserMessage"},
    {"Conversation", "msg/13", R"(sandbox conversations 3
                                  tap _buttonMenu
                                  tap btn_Message
                                  until _scrollMessage/item_UserMessage
                                  gone _loadingPopup)",
     "tap _scrollMessage/item_UserMessage", "_listViewChat/\"Hello from *\""},
    {"InboxNotices", "inbox/11", R"(sandbox notices 3
                                    tap _buttonMenu
                                    tap btn_Inbox
                                    until _goNoGift
                                    gone _loadingPopup)",
     "tap _tabMessage", "_messagePanel/item_Inbox_Notice"},
    {"LiveEventGroup", "event/3", R"(until _liveEventScroller/item_LiveEventBanner_0
                                     tap _liveEventScroller/item_LiveEventBanner_0
                                     until item_Group0
                                     gone _loadingPopup)",
     "tap item_Group0", "item_Main_0"},
    {"LiveEventPage", "event/4", R"(until _liveEventScroller/item_LiveEventBanner_0
                                    tap _liveEventScroller/item_LiveEventBanner_0
                                    tap item_Group0
                                    until item_Main_0
                                    gone _loadingPopup)",
     "tap item_Main_0", "Text1"},
    {"Leaderboard", "event/1", R"(tap _tabTables
                                  tap item_gametype_4)",
     "tap _goLeaderBoardBtn", "_myLeaderBoardInfo/_textNick"},
};

class BrokenScreen : public Robustness, public testing::WithParamInterface<size_t> {
protected:
    // The screen's own error path, whatever it is, and then the way back: the overlay goes by itself, every popup
    // closes, and the lobby's tables can be reached.
    void BreakAndLeave(const WebScreen& screen, const QString& fault) {
        SCOPED_TRACE(fault.toStdString());
        ReachLobby();
        driver.Run("tap _tabHome");
        driver.Run(screen.reach);
        driver.Switch({"web", screen.call, fault});
        driver.Run(screen.open);
        driver.Wait(2);
        driver.Switch({"received", screen.call});
        // An unanswered call has no time-out of its own; the overlay has, and says so.
        driver.Until([] { return !PopupManager::Instance().IsShowLoadingUI(); }, "the loading overlay gone", 45);
        ReachLobby();
        driver.Run("tap _tabTables\n tap item_gametype_0\n until TableRow_401\n tap _tabHome");

        // Mended: the same screen works again, with nothing left over from the broken call.
        driver.Sandbox().GetWorld().traffic.resumed = nullptr;
        driver.Switch({"resume"});
        driver.Run(screen.reach);
        driver.Run(screen.open);
        driver.Until(screen.shown, 20);
        driver.Until([] { return !PopupManager::Instance().IsShowLoadingUI(); }, "the loading overlay gone", 45);
        PopupManager::Instance().CloseAllPopup();
        ReachLobby();
    }
};

// A short run tries one fault on each screen, chosen by the seed; a long one tries them all.
TEST_P(BrokenScreen, EndsInItsOwnErrorPath) {
    const WebScreen& screen = kScreens[GetParam()];
    if (!IsLong())
        return BreakAndLeave(screen, kFaults[(GetParam() + Seed()) % std::size(kFaults)]);
    for (const char* fault : kFaults)
        BreakAndLeave(screen, fault);
}

INSTANTIATE_TEST_SUITE_P(Screen, BrokenScreen, testing::Range<size_t>(0, std::size(kScreens)),
                         [](const auto& info) { return std::string(kScreens[info.param].name); });

TEST_F(Robustness, NoWebCallIsMissingFromTheList) {
    ReachLobby();
    driver.Run("wait 3\n tap _tabTables\n wait 3");
    for (const QString& name : driver.Sandbox().GetWorld().traffic.Names().filter("/")) {
        const auto covers = [&](const char* call) { return sandbox::NamePattern(call).match(name).hasMatch(); };
        EXPECT_TRUE(std::ranges::any_of(kCalls, covers)) << qPrintable(name);
    }
}

TEST_F(Robustness, UnansweredCountryQuestionsDoNotPileUp) {
    driver.Run(R"(sandbox web backend/GetProfile never
                  include sign_in
                  sandbox received backend/GetProfile <=2)");
}

TEST_F(Robustness, AMistypedTableIsFetchedAgainAtTheNextStart) {
    driver.Run("sandbox web conf/8 misshapen 1\n include sign_in");
    NetworkManager::Instance().Logout();
    driver.Run("until _buttonLogin\n sandbox received conf/8 2\n sandbox received conf/11 1");
}

TEST_F(Robustness, ANicknameIsNeverMarkupAndAPictureNameNeverAPath) {
    FakeWebServer trap;
    const QString nickname = QString("<img src=%1>").arg(trap.Url("/x.png"));
    for (sandbox::Account& account : driver.Sandbox().GetWorld().accounts.All()) {
        account.nickname = nickname;
        account.avatar = "../x";
    }
    driver.Run(R"(sandbox answer conf/8 list.0.images.0.img=../x list.1.images.0.img=../../x.jpg)");
    const auto expectShown = [&](const QString& within) { driver.Until(within + "/\"*" + nickname + "*\"", 5); };

    ReachLobby();
    expectShown("Veltrane_Lobby");
    driver.Run("sandbox table-hold 404");
    driver.Switch({"table-opponents", "404", "1:500000:Ann"});
    SitAt(404, 0, 500'000);
    expectShown("Table_1");
    driver.Run("sandbox table-deal 404 1");
    Act(404, 1, CO_BTN_FOLD);
    driver.Run("wait 8\n tap _goHandHistoryButton\n wait 2\n shot shots/markup_nickname.png");
    expectShown("Table_1");

    EXPECT_TRUE(trap.requests.empty());
    EXPECT_TRUE(driver.Sandbox().GetWorld().traffic.Names().filter(QRegularExpression("/x(\\.|$)")).isEmpty());
    for (QDirIterator files(Paths::Data(), {"x", "x.*"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        ADD_FAILURE() << qPrintable(files.next());
}

} // namespace
