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
