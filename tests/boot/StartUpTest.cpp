/*
 * Runs the start-up and sign-in of the client, partly through direct calls to its gates and
 * parsers and partly through a Driver that plays scripts against a sandbox server. Scripts set
 * switches that delay, refuse or alter answers, then count the requests the sandbox received.
 * Counts and switches last until a script clears them, so later numbers depend on earlier steps.
 * Preferences, the key store and the account are shared by the whole process and carry state from
 * one pass to the next.
 */
#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "boot/GameConfig.h"
#include "boot/signin/LoginCommands.h"
#include "boot/startup/LoginController.h"
#include "boot/startup/ServerTime.h"
#include "boot/startup/StartUpGates.h"
#include "engine/services/KeyStore.h"
#include "engine/services/Paths.h"
#include "engine/services/Preferences.h"
#include "engine/services/Terms.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/lobby/LoginMessages.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

// A process holds one client, so the nearest thing to a new run is a new intro that finds only what is on disk.
void Restart(Driver& driver) {
    // Values set but not yet saved are lost here, as they would be when the process ends. A case
    // that prepares a preference must save it first.
    Preferences::Reload();
    // Left in memory, the bubbles would hide that they were not read back from disk.
    DataManager::Instance().chatBubbleStrings.clear();
    // Request counts start again at zero, so those checked after a restart belong to the new pass
    // only.
    driver.Run("sandbox forget");
    NetworkManager::Instance().Disconnect();
    driver.Until("Veltrane_Intro");
}

TEST(StartUpGates, VersionsCompareByPart) {
    using enum UpdateNeed;
    // Versions are given as app, recommended, forced. Reaching a limit exactly already triggers
    // it, and parts compare as numbers, so 1.9.9 is older than 1.10.0.7. An app version needs
    // three parts, and a limit that cannot be used means no update at all: with 1.2 as the forced
    // one, even a recommended 9.9.9 is passed over.
    const struct {
        const char *app, *recommended, *forced;
        UpdateNeed need;
    } cases[] = {
        {"1.2.3", "1.2.3", "1.2.3", Forced},    {"1.2.3", "1.2.3", "1.2.2", Recommended},
        {"1.2.3", "1.2.2", "1.2.2", None},      {"2.0.0", "1.10.0", "1.10.0", None},
        {"1.9.9", "0.0.0", "1.10.0.7", Forced}, {"1.2.3", "9.9.9", "1.2", None},
        {"1.2.3.4", "9.9.9", "9.9.9", None},    {"1.2.3", "soon", "1.0.0", None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartUpGates::CheckAppVersion(c.app, c.recommended, c.forced), c.need) << c.app << ' ' << c.forced;
}

TEST(StartUpGates, MaintenanceIncludesItsStartOnly) {
    const QDateTime start(QDate(2026, 3, 18), QTime(6, 0), Qt::UTC);
    // The texts are read as UTC. The start belongs to the window and the end does not, so 06:00:00
    // is inside and 07:00:00 is outside.
    const auto inside = [](const QDateTime& now) {
        return StartUpGates::CheckInspection("2026-03-18 06:00:00", "2026-03-18 07:00:00", now);
    };
    EXPECT_FALSE(inside(start.addMSecs(-1)));
    EXPECT_TRUE(inside(start));
    EXPECT_FALSE(inside(start.addSecs(3600)));
    // Without a start there is no window, however near its end is.
    EXPECT_FALSE(StartUpGates::CheckInspection("", "2026-03-18 07:00:00", start));
}

TEST(StartUp, ConfigurationFileChangesOnlyWhatItNames) {
    // Read beforehand, because the file below names only the real server and must leave this
    // address alone.
    const QString qa = GameConfig::GetWebApiUrl(SERVERZONE::QA);
    // This text has no server part and gives false, and its False must not reach isUseXsolla,
    // which is checked below.
    EXPECT_FALSE(LoginController::ParseGameConfig("<a><GAMEINFO><_useXsolla>False</_useXsolla></GAMEINFO></a>"));
    EXPECT_FALSE(LoginController::ParseGameConfig("<html"));
    EXPECT_TRUE(LoginController::ParseGameConfig("<a><SERVERINFO><server_url_real>https://api.example</server_url_real>"
                                                 "<useMaintenance>true</useMaintenance></SERVERINFO></a>"));
    EXPECT_EQ(GameConfig::GetWebApiUrl(SERVERZONE::REAL), "https://api.example");
    EXPECT_EQ(GameConfig::GetWebApiUrl(SERVERZONE::QA), qa);
    EXPECT_TRUE(GameConfig::isUseXsolla);

    Driver driver;
    // When the configuration fails on every content server, the maintenance message appears and
    // the start-up stops before its first conf request.
    driver.Run(R"(sandbox web /cdn*/config/* 500
                  until _textMaintenanceMsg
                  sandbox received conf/1 0)");
}

TEST(StartUp, RacesTheContentServersOnceAndAsksForTheConfigurationTwiceAtMost) {
    Driver driver;
    // The trailing 1 limits a switch to one request. The first server never answers its test, so
    // the second wins the race. Its first configuration request is lost and the repeat succeeds,
    // which makes two, and the loser is never asked for the file.
    driver.Run(R"(sandbox web /cdn1/test.txt never 1
                  sandbox web /cdn2/config/* never 1
                  include sign_in
                  sandbox received /cdn1/test.txt 1
                  sandbox received /cdn2/test.txt 1
                  sandbox received /cdn2/config/* 2
                  sandbox received /cdn1/config/* 0)");

    // The next pass keeps the winner, and starts with its own values when the file never comes.
    driver.Run("sandbox web /cdn*/config/* never 2");
    NetworkManager::Instance().Logout();
    // Nothing cleared the counts. The two test requests are still those of the first pass, and the
    // two lost configuration requests raise that count from 2 to 4. The login button has to appear
    // regardless.
    driver.Run(R"(until _buttonLogin 60
                  sandbox received /cdn*/test.txt 2
                  sandbox received /cdn2/config/* 4)");
}

TEST(StartUp, ServerTimeIsMeasuredFromTheSending) {
    // A tick is 100 ns, counted from year 1, so this many lie before 1970.
    constexpr int64_t ticksAt1970 = 621'355'968'000'000'000;
    // The relayed ticks stand for 1000.5 s after 1970, the moment of sending. The server's 1010
    // minus that gives a gap of 9.5 s.
    ServerTime::Apply({.mcRelay_data = ticksAt1970 + 1'000'5000000, .serverTime = 1'010});
    EXPECT_DOUBLE_EQ(DataManager::serverTimeGap, 9.5);
}

TEST(StartUp, FetchesOnlyTablesThatAreMissingOrOld) {
    Driver driver;
    // The banner table is refused once. That request still counts as received, but no version is
    // kept for it, so the next pass has to ask again.
    driver.Run(R"(sandbox refuse conf/8 -1 1
                  include sign_in)");
    for (const int operation : {3, 4, 5, 6, 8, 11, 12})
        driver.Run(QString("sandbox received conf/%1 1").arg(operation));
    EXPECT_TRUE(Preferences::GetString(GameConfig::KEY_GOLDSHOP_INFO).startsWith("[{"));
    EXPECT_FALSE(Preferences::HasKey(GameConfig::KEY_BANNER_VERSION));
    EXPECT_TRUE(Terms::Has("sandbox_greeting"));

    // Another shop version makes that table old. The second pass then fetches it and the banners
    // refused before, and nothing else.
    driver.Run("sandbox answer conf/2 shopj=999");
    Restart(driver);
    driver.Run(R"(include sign_in
                  sandbox received conf/3 1
                  sandbox received conf/8 1
                  sandbox received conf/4 0)");

    Restart(driver);
    // With every table current no table is asked for again, yet the language file is still
    // downloaded once in each pass.
    driver.Run(R"(include sign_in
                  sandbox received */localize/* 1)");
    for (const int operation : {3, 4, 5, 6, 8, 11, 12})
        driver.Run(QString("sandbox received conf/%1 0").arg(operation));
    // The restart emptied this list, so its content can only have come from what was kept on disk.
    EXPECT_FALSE(DataManager::Instance().chatBubbleStrings.empty());

    // Tables kept for another platform count for nothing.
    Preferences::SetInt(GameConfig::KEY_PLATFORM, 2);
    // The restart reloads the preferences from disk and would undo the change if it were not
    // saved.
    Preferences::Save();
    Restart(driver);
    driver.Run("include sign_in");
    for (const int operation : {3, 4, 5, 6, 8, 11, 12})
        driver.Run(QString("sandbox received conf/%1 1").arg(operation));
}

// The start-up does not wait for the shops, the banners and the bubbles, and neither does their download give up:
// a table that comes late is kept all the same.
TEST(StartUp, TablesThatNothingWaitsForAreKeptHoweverLateTheyCome) {
    Driver driver;
    // Both answers take 40 s, so the sign-in is over long before they come. The wait of 45 s then
    // covers their arrival.
    driver.Run(R"(sandbox delay conf/3 40 1
                  sandbox delay conf/8 40 1
                  include sign_in
                  wait 45)");
    EXPECT_TRUE(Preferences::GetString(GameConfig::KEY_DIASHOP_INFO).startsWith("[{"));
    EXPECT_TRUE(Preferences::HasKey(GameConfig::KEY_BANNER_VERSION));
}

TEST(StartUp, TheLanguageFileComesOnlyUnderACurrentName) {
    Driver driver;
    driver.Run("include sign_in");
    // The text stored by the first pass is what every case below must end with, whether its
    // download happens or not.
    const QString kept = Preferences::GetString(GameConfig::KEY_LOCALIZE_INFO);
    ASSERT_FALSE(kept.isEmpty());

    // Each case gives the expected number of requests for the file's name (conf/12) and for the
    // file itself. The name is asked only when the version in conf/2 has changed. The file follows
    // only when the kept name is still current or a new one has arrived, so refusing either answer
    // leaves the old text in use without a download.
    const struct {
        const char* switches;
        int nameAsked, fileAsked;
    } cases[] = {
        {"", 0, 1},
        {"sandbox refuse conf/2 -1 1", 0, 0},
        {"sandbox answer conf/2 multilang=1001\nsandbox refuse conf/12 -1 1", 1, 0},
        {"sandbox answer conf/2 multilang=1002\nsandbox answer conf/12 filenm.x=1", 1, 0},
        {"sandbox answer conf/2 multilang=1003", 1, 1},
    };
    for (const auto& c : cases) {
        // The switches of the case before are lifted first, otherwise its refusals would carry
        // over.
        driver.Run(QString("sandbox resume conf/2\nsandbox resume conf/12\n") + c.switches);
        Restart(driver);
        driver.Run(
            QString("until _buttonLogin 60\nwait 1\nsandbox received conf/12 %1\nsandbox received */localize/* %2")
                .arg(c.nameAsked)
                .arg(c.fileAsked));
        EXPECT_EQ(Preferences::GetString(GameConfig::KEY_LOCALIZE_INFO), kept) << c.switches;
    }

    // A refused shop lets the start-up go on before the language answer, and the link is made once all the same.
    driver.Run(R"(sandbox resume conf/2
                  sandbox answer conf/2 shopj=1004 multilang=1004
                  sandbox refuse conf/3 -1 1
                  sandbox delay conf/12 10 1)");
    Restart(driver);
    // The button has to come within 5 s, while the language answer takes 10 s, so no file is
    // requested yet. After 20 s more it has been requested once, and the late answer must not
    // cause a second handshake.
    driver.Run(R"(until _buttonLogin 5
                  sandbox received */localize/* 0
                  wait 20
                  sandbox received */localize/* 1
                  sandbox received handshake 1)");
}

TEST(SignIn, KeptLoginSurvivesARestartButNotALogoutAndLeaksNothing) {
    Driver driver;
    driver.Run(R"(tap _toggleKeepLogin
                  include sign_in)");
    // A reference to the singleton, so its tickets change with every sign-in. The list below
    // copies the present ones as strings.
    const AccountManager& account = AccountManager::Instance();
    QStringList secrets{"demo-1234", account.sessionTicket, account.sessionKey};

    Restart(driver);
    // The lobby is reached with nothing typed. Dropping the link then forces another login, after
    // which the tickets are collected again so that both sets are searched for.
    driver.Run(R"(until Veltrane_Lobby
                  wait 1
                  sandbox drop
                  until _goSuccess
                  gone _goSuccess)");
    secrets << account.sessionTicket << account.sessionKey;

    // Without a key store the player has only the password left to type.
    KeyStore::Instance().Delete("Password");
    Restart(driver);
    // The user id is still filled in, but no sign-in request may go out. The sandbox is told to
    // forget at the end so that the count after the logout starts at zero.
    driver.Run(R"(expect _inputUserID demo
                  wait 2
                  sandbox received backend/SignInWithUserId 0
                  include sign_in
                  sandbox forget)");

    NetworkManager::Instance().Logout();
    driver.Run(R"(until _buttonLogin
                  wait 5
                  sandbox received backend/SignInWithUserId 0)");

    // The file is read directly below, so it has to hold the latest values first.
    Preferences::Save();
    const QString stored = Paths::ReadFile(Paths::Data("preferences.json")).value();
    const QString log = driver.Log().join('\n');
    // An empty or truncated log would pass every search below, so a message known to be logged has
    // to be found first.
    ASSERT_TRUE(log.contains("Cmd_P_LOGIN_RES"));
    EXPECT_FALSE(log.contains(account.playfabCID)) << "the device id signs a guest in";
    for (const QString& secret : secrets) {
        EXPECT_FALSE(log.contains(secret)) << qPrintable(secret);
        EXPECT_FALSE(stored.contains(secret)) << qPrintable(secret);
    }
}

// Every user-id attempt keeps its password in the key ring; it is replayed only while the player stays signed in.
TEST(SignIn, ThePasswordIsKeptAtEveryAttemptAndReplayedOnlyWhileSignedInStays) {
    Driver driver;
    // The cast to a reference throws if another kind of store is installed, so the test fails
    // instead of reading the wrong object.
    const auto& store = dynamic_cast<const MemoryKeyStore&>(KeyStore::Instance());
    driver.Run("include sign_in");
    EXPECT_EQ(store.secrets.value("Password"), "demo-1234") << "kept with staying signed in off too";

    // Staying signed in is turned on at the intro, with no attempt after it: the next start signs in by itself.
    NetworkManager::Instance().Logout();
    driver.Run("until _buttonLogin\n tap _toggleKeepLogin");
    // The restart reloads the preferences, so the toggle must have reached the disk without a
    // sign-in after it.
    Restart(driver);
    driver.Run(R"(until Veltrane_Lobby
                  sandbox received backend/SignInWithUserId 1)");

    NetworkManager::Instance().Logout();
    // The password is still stored at this point. What must stop the replay is the state that the
    // logout left behind.
    Restart(driver);
    driver.Run(R"(until _buttonLogin
                  wait 2
                  sandbox received backend/SignInWithUserId 0)");
    EXPECT_TRUE(store.secrets.contains("Password")) << "a logout only stops the replay";
}

// Each road to the lobby, with the requests that the login server sees and what they carry. One run takes them in
// turn, from a logout back to the panel; a kept guest is taken up only at the start, so it comes first.
TEST(SignIn, EachRoadSendsItsRequestsWithTheirFields) {
    struct Road {
        const char* name;
        const char* script;
    };
    // The login type is T for the guest and U for a user id. In the third road the first
    // registration is refused with -103, and confirming the message sends it again, which makes
    // two.
    const Road roads[] = {
        {"a new guest registers with no e-mail and no agent code",
         R"(prefer KeepLogin 1
            prefer LoginType Guest
            until Veltrane_Lobby
            sandbox received CONN_Register_Before_REQ 1
            sandbox last CONN_Register_Before_REQ agent_code=
            sandbox received CONN_Register_REQ 1
            sandbox last CONN_Register_REQ login_type=T string_email= agent_code=
            sandbox received CONN_Login_REQ 1
            sandbox last CONN_Login_REQ is_relogin=0)"},
        {"a known user id logs in at once",
         R"(include sign_in
            sandbox received CONN_Register_Before_REQ 0
            sandbox received CONN_Register_REQ 0
            sandbox received CONN_Login_REQ 1
            sandbox last CONN_Login_REQ is_relogin=0)"},
        {"an account that the login server does not know is registered there, asked for again, and sent unchanged",
         R"(sandbox refuse CONN_Login_REQ -5001 1
            sandbox refuse CONN_Register_REQ -103 1
            type _goAuth/_inputUserID demo
            type _goAuth/_inputPassword demo-1234
            tap _buttonLogin
            expect _textMsg This ID is already registered.
            tap _buttonConfirm
            sandbox received CONN_Register_Before_REQ 0
            sandbox received CONN_Register_REQ 2
            sandbox last CONN_Register_REQ login_type=U string_email= agent_code=
            sandbox received CONN_Login_REQ 1)"},
        {"a link lost in the lobby logs in again without the panel",
         R"(include sign_in
            sandbox forget
            sandbox drop
            until _goSuccess
            sandbox received CONN_Login_REQ 1
            sandbox last CONN_Login_REQ is_relogin=1
            gone _buttonLogin)"},
    };
    Driver driver;
    for (const Road& road : roads) {
        try {
            // A script step that fails throws. Catching it here names the road and lets the
            // remaining ones run.
            driver.Run(road.script);
        } catch (const std::exception& error) {
            ADD_FAILURE() << road.name << ": " << error.what();
        }
        NetworkManager::Instance().Logout();
        // Clears counts and switches for the next road. It stands outside the try block because,
        // without the panel, no further road could start.
        driver.Run("until _buttonLogin\n sandbox forget\n sandbox resume");
    }
}

TEST(SignIn, NewGuestIsRegisteredBeforeItsLogin) {
    Driver driver;
    // The two preferences make the intro take the guest road by itself, with no button tapped.
    // Each of the three requests must go out exactly once.
    driver.Run(R"(prefer KeepLogin 1
                  prefer LoginType Guest
                  until Veltrane_Lobby
                  sandbox received CONN_Register_Before_REQ 1
                  sandbox received CONN_Register_REQ 1
                  sandbox received CONN_Login_REQ 1)");
    EXPECT_EQ(AccountManager::Instance().accountType, AccountType::Guest);
}

TEST(SignIn, OnlyAccountsThatASignInMadeAreRegisteredAndLoggedIn) {
    Driver driver;
    driver.Until("_buttonLogin");
    // A separate table with only the login handlers lets the case deliver server answers by hand,
    // without a request before them.
    Veltrane_PacketProcess rows;
    RegisterLoginRows(rows);
    QByteArray consent;
    ASSERT_TRUE(pk_encoder::write(P_CONN_Register_Before_RES{}, consent));

    // Nobody is signed in at the back end, so the country is never learnt and a request goes after 10 s.
    // A user id waits for its sign-up form, which is closed.
    for (const AccountType type : {AccountType::None, AccountType::Email, AccountType::WeChat, AccountType::UserID}) {
        AccountManager::Instance().accountType = type;
        rows.Dispatch(P_CONN_Register_Before_RES::kId, consent);
        // Eleven seconds outlast the 10 s after which a request would go out without a country.
        // The count is never cleared, so zero holds for all types so far.
        driver.Run("wait 11\n sandbox received CONN_Register_REQ 0");
    }
    AccountManager::Instance().accountType = AccountType::None;
    QByteArray registered;
    ASSERT_TRUE(pk_encoder::write(P_CONN_Register_RES{}, registered));
    rows.Dispatch(P_CONN_Register_RES::kId, registered);
    driver.Run("wait 11\n sandbox received CONN_Login_REQ 0");

    // The same answer does lead to a request for a guest, which shows that the zeros above come
    // from the account type and not from handlers that do nothing.
    AccountManager::Instance().accountType = AccountType::Guest;
    rows.Dispatch(P_CONN_Register_Before_RES::kId, consent);
    driver.Run("wait 11\n sandbox received CONN_Register_REQ 1");
}

} // namespace
