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

constexpr const char* kConversation = R"(tap _buttonMenu
                                         tap btn_Message
                                         until _scrollMessage/item_UserMessage
                                         gone _loadingPopup
                                         tap _scrollMessage/item_UserMessage
                                         until _buttonSend
                                         wait 1)";

constexpr const char* kPlayers = R"(tap _buttonMenu
                                    tap btn_Players
                                    until UserListRow
                                    gone _loadingPopup)";

// A screen that asks the web for what it shows, once the lobby is up. `reach` leads to the screen with an honest
// server, `open` makes the call that is broken, and `shown` checks what the screen does once the server is mended.
struct WebScreen {
    const char* name;
    const char* call;
    const char* reach;
    const char* open;
    const char* shown;
    const char* setup = ""; // once, before the client starts
    const char* leave = ""; // back to the lobby from a screen that it cannot be left from by closing popups
    const char* rules = ""; // before each reach: switches whose rules a resume ends, such as `answer`
};

constexpr const char* kAtTable = R"(tap _tabTables
                                    tap TableRow_401/_textTableName
                                    until Table_1
                                    gone _loadingPopup)";
constexpr const char* kAnnAtTable = R"(sandbox table-hold 401
                                       sandbox table-opponents 401 3:500000:Ann)";
constexpr const char* kLeaveTable = R"(tap _transformMenuButton
                                       tap _buttonExit
                                       gone GameRoom)";
constexpr const char* kAnnsProfile = R"(tap _tabTables
                                        tap TableRow_401/_textTableName
                                        until Table_1
                                        gone _loadingPopup
                                        tap Seat_3/_buttonPlayer
                                        until _textLevel
                                        gone _loadingPopup)";
// Entering the club shows its newest unread notice, and so reads it.
constexpr const char* kNoticeBoard = R"(tap _tabClubs
                                        tap ClubPage/_scroll/"Aurora Room"
                                        until popup_instantiate_fullscreen_ClubMember
                                        tap popup_instantiate_layer_Club_Notice/_buttonClose
                                        gone popup_instantiate_layer_Club_Notice
                                        gone _loadingPopup
                                        tap _buttonMenu
                                        tap _buttonNotice
                                        until _scroll/"Notice *"
                                        gone _loadingPopup)";

constexpr const char* kClubStatistics = R"(tap _tabClubs
                                           tap ClubPage/_scroll/"Harbour Club"
                                           until popup_instantiate_fullscreen_ClubMaster
                                           gone _loadingPopup
                                           tap _buttonData
                                           until popup_instantiate_fullscreen_Club_Data/_scroll/ClubDataRow
                                           gone _loadingPopup)";

constexpr WebScreen kScreens[] = {
    {"ClubNotices", "club/11", R"(tap _tabClubs
                                  tap ClubPage/_scroll/"Aurora Room"
                                  until popup_instantiate_fullscreen_ClubMember
                                  gone _loadingPopup
                                  tap _buttonMenu)",
     "tap _buttonNotice", "until popup_instantiate_layer_Club_NoticeList"},
    {"ClubStatistics", "club/3", R"(tap _tabClubs
                                    tap ClubPage/_scroll/"Harbour Club"
                                    until popup_instantiate_fullscreen_ClubMaster
                                    gone _loadingPopup)",
     "tap _buttonData", "until popup_instantiate_fullscreen_Club_Data/_textGames"},
    {"ClubRecords", "club/1001", R"(tap _tabClubs
                                    tap ClubPage/_scroll/"Harbour Club"
                                    until popup_instantiate_fullscreen_ClubMaster
                                    gone _loadingPopup
                                    tap _buttonCounter
                                    until popup_instantiate_fullscreen_ClubCounter
                                    gone _loadingPopup)",
     "tap _buttonTradeTab", "until _tradeRecords/_period"},
    {"OwnProfile", "profile/2011", "", "tap _buttonProfile",
     "until popup_instantiate_fullscreen_LobbyProfile/_textExp"},
    {"OwnStatistics", "profile/1012", "", "tap _buttonProfile",
     "until popup_instantiate_fullscreen_LobbyProfile/_textExp"},
    {"PlayerList", "msg/1006", "tap _buttonMenu", "tap btn_Players", "until UserListRow"},
    {"MiniProfile", "msg/1", R"(tap _buttonMenu
                                tap btn_Players
                                until UserListRow
                                gone _loadingPopup)",
     "tap UserListRow", "until popup_instantiate_layer_UserMiniProfile/_textNickName"},
    {"Conversations", "msg/1011", "tap _buttonMenu", "tap btn_Message", "until _scrollMessage/item_UserMessage",
     "sandbox conversations 3"},
    {"Conversation", "msg/13", R"(tap _buttonMenu
                                  tap btn_Message
                                  until _scrollMessage/item_UserMessage
                                  gone _loadingPopup)",
     "tap _scrollMessage/item_UserMessage", "until _listViewChat/\"Hello from *\"", "sandbox conversations 3"},
    {"InboxNotices", "inbox/11", R"(tap _buttonMenu
                                    tap btn_Inbox
                                    until _goNoGift
                                    gone _loadingPopup)",
     "tap _tabMessage", "until _messagePanel/item_Inbox_Notice", "sandbox notices 3"},
    {"LiveEventGroup", "event/3", R"(until _liveEventScroller/item_LiveEventBanner_0
                                     tap _liveEventScroller/item_LiveEventBanner_0
                                     until item_Group0
                                     gone _loadingPopup)",
     "tap item_Group0", "until item_Main_0"},
    {"LiveEventPage", "event/4", R"(until _liveEventScroller/item_LiveEventBanner_0
                                    tap _liveEventScroller/item_LiveEventBanner_0
                                    tap item_Group0
                                    until item_Main_0
                                    gone _loadingPopup)",
     "tap item_Main_0", "until Text1"},
    {"Leaderboard", "event/1", R"(tap _tabTables
                                  tap item_gametype_4)",
     "tap _goLeaderBoardBtn", "until _myLeaderBoardInfo/_textNick"},
    {"SendMessage", "msg/14", kConversation, "type _inputField Hi again\n tap _buttonSend",
     R"(until _listViewChat/"Hi again")", "sandbox conversations 3"},
    // Each try deletes one, if the server got that far.
    {"DeleteConversation", "msg/15", kConversation, "tap _btnDelAll",
     "gone _listViewChat/chat_my\n gone _listViewChat/chat_another", "sandbox conversations 15"},
    {"DeleteNotice", "inbox/13", R"(tap _buttonMenu
                                    tap btn_Inbox
                                    until _goNoGift
                                    tap _tabMessage
                                    until _messagePanel/item_Inbox_Notice[2]
                                    gone _loadingPopup
                                    tap _messagePanel/item_Inbox_Notice
                                    until _goDeleteButton)",
     "tap _goDeleteButton", "gone _textMain\n gone _goDeleteButton", "sandbox notices 15"},
    {"PlayersFollowed", "msg/1008", kPlayers, "tap _tabFollower", "until UserListRow", "sandbox follow 3"},
    {"PlayersMet", "msg/1007", kPlayers, "tap _tabRecent", R"(until UserListRow/"Friend")"},
    {"UnionEarnings", "club/14", R"(tap _tabClubs
                                    tap ClubPage/_scroll/"Summit Society"
                                    until popup_instantiate_fullscreen_ClubMaster
                                    gone _loadingPopup
                                    tap _buttonUnion
                                    until popup_instantiate_layer_UnionMenu
                                    gone _loadingPopup)",
     "tap _buttonUnionData", R"(until popup_instantiate_layer_UnionData/_scroll/"Aurora Room")",
     R"(sandbox union-create 3 Reef Alliance
        sandbox union-join 1
        sandbox union-join 2
        sandbox club-role 2 demo M)"},
    {"ClubNotice", "club/12", kNoticeBoard, R"(tap _scroll/"Notice *")",
     R"(until popup_instantiate_layer_Club_Notice/"The text of notice *.")", "sandbox club-notices 3 20"},
    // Each try deletes one, if the server got that far.
    {"ClubNoticeDeleted", "club/13", R"(tap _tabClubs
                                        tap ClubPage/_scroll/"Aurora Room"
                                        until popup_instantiate_fullscreen_ClubMember
                                        tap popup_instantiate_layer_Club_Notice/_buttonClose
                                        gone popup_instantiate_layer_Club_Notice
                                        gone _loadingPopup
                                        tap _buttonMenu
                                        tap _buttonNotice
                                        until _scroll/"Notice *"
                                        gone _loadingPopup
                                        tap _scroll/"Notice *"
                                        until popup_instantiate_layer_Club_Notice/_buttonDelete
                                        gone _loadingPopup)",
     "tap popup_instantiate_layer_Club_Notice/_buttonDelete", "gone popup_instantiate_layer_Club_Notice",
     "sandbox club-notices 3 20"},
    {"PlayerAtTable", "profile/1001", kAtTable, "tap Seat_3/_buttonPlayer", "until _textLevel", kAnnAtTable,
     kLeaveTable},
    {"TagsAtTable", "profile/1006", "tap _tabTables", "tap TableRow_401/_textTableName", "until Table_1/Seat_3",
     kAnnAtTable, kLeaveTable},
    {"Tag", "profile/1002", kAnnsProfile, "tap _buttonTagSet",
     "until popup_instantiate_layer_InGameProfile_Tag\n gone _loadingPopup", kAnnAtTable, kLeaveTable},
    // Read as no tag each time, so that a tag that the server took on a broken try is a change again.
    {"TagSaved", "profile/1003", R"(tap _tabTables
                                    tap TableRow_401/_textTableName
                                    until Table_1
                                    gone _loadingPopup
                                    tap Seat_3/_buttonPlayer
                                    until _textLevel
                                    gone _loadingPopup
                                    tap _buttonTagSet
                                    until popup_instantiate_layer_InGameProfile_Tag
                                    gone _loadingPopup
                                    tap _toggleTag[3])",
     "tap _btnSave", "gone popup_instantiate_layer_InGameProfile_Tag", kAnnAtTable, kLeaveTable,
     "sandbox answer profile/1002 c=0"},
    {"Note", "profile/4", kAnnsProfile, "type _inputTagText Bluffs the river\n tap _buttonClose",
     "until Seat_3/_imageNoteTag", kAnnAtTable, kLeaveTable},
    {"Report", "profile/5", kAnnsProfile, R"(tap _buttonReport
                                            until "Report a player"
                                            type _inputContent Collusion
                                            tap _buttonSend)",
     R"(expect _textMsg Thank you*)", kAnnAtTable, kLeaveTable},
    // The profile reads the same relation each time, so that one that the server took on a broken try is undone.
    {"Follow", "msg/2", kAnnsProfile, "tap _buttonFollow", "until _buttonUnFollow", kAnnAtTable, kLeaveTable,
     "sandbox answer profile/1001 r=0"},
    {"Unfollow", "msg/3", kAnnsProfile, "tap _buttonUnFollow", "until _buttonFollow", kAnnAtTable, kLeaveTable,
     "sandbox answer profile/1001 r=1"},
    {"Block", "msg/4", kAnnsProfile, "tap _buttonBlock", "until _buttonRelease", kAnnAtTable, kLeaveTable,
     "sandbox answer profile/1001 r=0"},
    {"Release", "msg/5", kAnnsProfile, "tap _buttonRelease", "until _buttonBlock", kAnnAtTable, kLeaveTable,
     "sandbox answer profile/1001 r=2"},
    // The race's schedule reaches only a player who is signed in.
    {"RakeRace", "event/2", R"(sandbox rakerace running
                               tap _tabTables
                               tap TableRow_401/_textTableName
                               until _buttonRakeRace)",
     "tap _buttonRakeRace", "until item_RakeRace_0", "sandbox table-hold 401", kLeaveTable},
    {"InboxNotice", "inbox/12", R"(tap _buttonMenu
                                   tap btn_Inbox
                                   until _goNoGift
                                   tap _tabMessage
                                   until _messagePanel/item_Inbox_Notice
                                   gone _loadingPopup)",
     R"(tap "Notice 3")", R"(expect _textMain "This is notice 3 of the house.")", "sandbox notices 3"},
    // Each try deletes the conversations marked, if the server got that far.
    {"DeleteConversations", "msg/12", R"(tap _buttonMenu
                                         tap btn_Message
                                         until _scrollMessage/item_UserMessage[1]
                                         gone _loadingPopup
                                         tap _buttonEdit
                                         until _goBottomUI
                                         tap _scrollMessage/item_UserMessage[0]
                                         until _goDelBtn)",
     "tap _goDelBtn", "gone _goDelBtn", "sandbox conversations 15"},
    {"TransferRecords", "msg/16", R"(tap _buttonMenu
                                     tap btn_Message
                                     until _scrollMessage/item_UserMessage
                                     gone _loadingPopup
                                     tap item_UserMessage
                                     until item_UserMessage_Transfer/_anotherChatMessage
                                     gone _loadingPopup)",
     "tap _anotherChatMessage/_buttonTradeRecord", "until TransferRecordRow",
     "sandbox transfer friend 15000.5 demo Thanks for the game"},
    {"PlayersBlocked", "msg/1009", kPlayers, "tap _tabBlock", "until _goNoDataText"},
    {"ClubStatisticsGames", "club/4", R"(tap _tabClubs
                                         tap ClubPage/_scroll/"Harbour Club"
                                         until popup_instantiate_fullscreen_ClubMaster
                                         gone _loadingPopup)",
     "tap _buttonData", "until popup_instantiate_fullscreen_Club_Data/_textGames"},
    // Rows that the sandbox's tables do not make, as a server would send them.
    {"ClubTournamentDetail", "club/5", kClubStatistics, "tap ClubDataRow",
     "until popup_instantiate_fullscreen_Club_DetailData_Tourney/_textStartingChips\n gone _loadingPopup", "", "",
     R"(sandbox answer club/4 list=[{"si_no":201,"num":7001,"table":0,"dt":"2026-03-13T20:00:00","str":"Sunday_Cup","per":"100","b":100000,"sb":0,"bb":0,"r":30000}]
        sandbox answer club/5 result=0 str=Sunday_Cup dt=2026-03-13T20:00:00 b=300000 sb=0 bb=0 r=30000 per="1,000" cap=- p=3 s=15000 d=02:05:00 i=0)"},
    {"ClubGamePlayers", "club/6", kClubStatistics, "tap ClubDataRow",
     R"(until popup_instantiate_fullscreen_Club_DetailData_RingGame/_scroll/"Ann"
        gone _loadingPopup)",
     "", "",
     R"(sandbox answer club/4 list=[{"si_no":151,"num":900002,"table":900002,"dt":"2026-03-13T18:30:00","str":"Pineapple","per":"2%","b":4000,"sb":200,"bb":0,"r":1250}]
        sandbox answer club/6 result=0 list=[{"nick":"Ann","h":1,"v":210000}])"},
    {"ClubTradeRecord", "club/1002", R"(tap _tabClubs
                                        tap ClubPage/_scroll/"Harbour Club"
                                        until popup_instantiate_fullscreen_ClubMaster
                                        gone _loadingPopup
                                        tap _buttonCounter
                                        until popup_instantiate_fullscreen_ClubCounter
                                        gone _loadingPopup
                                        tap _buttonTradeTab
                                        until _tradeRecords/_scroll/ClubTradeRecordRow
                                        gone _loadingPopup)",
     "tap _tradeRecords/_scroll/ClubTradeRecordRow", R"(until ClubTradeRecordRow/_scroll/"Okapi")",
     "sandbox club-send 1 Okapi 10"},
    // Each try orders an export, if the server got that far.
    {"Export", "data/1", R"(tap _tabClubs
                            tap ClubPage/_scroll/"Harbour Club"
                            until popup_instantiate_fullscreen_ClubMaster
                            gone _loadingPopup
                            tap _buttonData
                            until popup_instantiate_fullscreen_Club_Data
                            gone _loadingPopup
                            tap popup_instantiate_fullscreen_Club_Data/_buttonExport
                            until popup_instantiate_layer_DataExport
                            type _inputEmail host@harbour.club)",
     "tap _buttonExport\n tap \"Confirm\"", R"(until "The export has been ordered. It will reach your inbox shortly.")",
     "sandbox balance jewels 100000"},
    {"AvatarUpload", "blob/2", R"(tap _buttonProfile
                                  tap _btnChangeImage
                                  until popup_instantiate_fullscreen_Profile_ChangeImage
                                  gone _loadingPopup
                                  tap _btnUpload
                                  until PictureDialog
                                  type _inputPath ../tests/journeys/files/profile_wide_picture.png)",
     "tap _buttonOpen", "until _goUploadImageSelect\n gone _loadingPopup"},
    {"ClubMarkUpload", "blob/1", R"(tap _tabClubs
                                    tap ClubPage/_scroll/"Harbour Club"
                                    until popup_instantiate_fullscreen_ClubMaster
                                    gone _loadingPopup
                                    tap _buttonEdit
                                    until popup_instantiate_fullscreen_clubEditing
                                    tap _buttonEditClubMark
                                    until popup_instantiate_layer_ClubMarkEdit
                                    tap _buttonUpload
                                    until PictureDialog
                                    type _inputPath ../tests/journeys/files/profile_wide_picture.png)",
     "tap _buttonOpen", "until _goUploadImageSelect\n gone _loadingPopup"},
    {"ExportRecords", "data/2", R"(tap _tabClubs
                                   tap ClubPage/_scroll/"Harbour Club"
                                   until popup_instantiate_fullscreen_ClubMaster
                                   gone _loadingPopup
                                   tap _buttonData
                                   until popup_instantiate_fullscreen_Club_Data
                                   gone _loadingPopup
                                   tap popup_instantiate_fullscreen_Club_Data/_buttonExport
                                   until popup_instantiate_layer_DataExport)",
     "tap _tabRecords", "until _tabRecords\n gone _loadingPopup"},
};

class BrokenScreen : public Robustness, public testing::WithParamInterface<size_t> {
protected:
    // The screen's own error path, whatever it is, and then the way back: the overlay goes by itself, every popup
    // closes, and the lobby's tables can be reached.
    void BreakAndLeave(const WebScreen& screen, const QString& fault) {
        SCOPED_TRACE(fault.toStdString());
        ReachLobby();
        driver.Run("tap _tabHome");
        driver.Run(screen.rules);
        driver.Run(screen.reach);
        driver.Switch({"web", screen.call, fault});
        driver.Run(screen.open);
        driver.Wait(2);
        driver.Switch({"received", screen.call});
        // An unanswered call has no time-out of its own; the overlay has, and says so.
        driver.Until([] { return !PopupManager::Instance().IsShowLoadingUI(); }, "the loading overlay gone", 45);
        ReachLobby();
        driver.Run(screen.leave);
        driver.Run("tap _tabTables\n tap item_gametype_0\n until TableRow_401\n tap _tabHome");

        // Mended: the same screen works again, with nothing left over from the broken call.
        driver.Sandbox().GetWorld().traffic.resumed = nullptr;
        driver.Switch({"resume"});
        driver.Run(screen.rules);
        driver.Run(screen.reach);
        driver.Run(screen.open);
        driver.Run(screen.shown);
        driver.Until([] { return !PopupManager::Instance().IsShowLoadingUI(); }, "the loading overlay gone", 45);
        PopupManager::Instance().CloseAllPopup();
        ReachLobby();
        driver.Run(screen.leave);
    }
};

// A short run tries one fault on each screen, chosen by the seed; a long one tries them all.
TEST_P(BrokenScreen, EndsInItsOwnErrorPath) {
    const WebScreen& screen = kScreens[GetParam()];
    driver.Run(screen.setup);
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

// Each call of the game's web API after the lobby (its clubs, profiles, messages, inbox, events and uploads) is broken
// on a screen above, by its own name.
TEST_F(Robustness, NoScreenCallIsMissingFromTheList) {
    static const QRegularExpression apiCall(R"(^(club|data|profile|msg|inbox|event|blob)/\d+$)");
    for (const QString& call : driver.Sandbox().WebCalls().filter(apiCall)) {
        const bool onScreen =
            std::ranges::any_of(kScreens, [&](const WebScreen& screen) { return call == screen.call; });
        const bool atStart = std::ranges::any_of(kCalls, [&](const char* name) { return call == name; });
        EXPECT_TRUE(onScreen || atStart) << qPrintable(call);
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
