/*
 * Sends encoded messages through a small dispatch table and checks which handlers run, in which
 * frame, and what happens to the loading overlay and the log. Receive() encodes and dispatches a
 * message, which only queues its command; Application::Step() then runs the queued commands, and
 * the handlers write their tags into the shared list that Frames() drains. The command queue, the
 * popups and the desktop link are singletons, so a test has to undo what it leaves in them.
 */
#include "engine/Application.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/CommandManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "tests/support/IdleDesktop.h"

#include <gtest/gtest.h>

namespace {

// The numbers are part of the type, so a row added for a handler finds its id from the handler's
// message parameter. The single text tells apart messages of the same kind.
template <uint16_t Category, uint16_t Number>
struct Tagged : Message<Macro::PTYPE_DECLARE(Category, Number)> {
    QString tag;
    WIRE_FIELDS(tag)
};
using Push = Tagged<100, 1005>;
using Answer = Tagged<100, 1002>;
using Joined = Tagged<11, 1102>;
using Left = Tagged<11, 1122>;
using Played = Tagged<21, 1403>;
using Seated = Tagged<12, 1202>;

QStringList ran;

// The key is added to the tag only for tunnelled messages: "join" at table 1 is noted as "join1",
// while "x" from the login server stays "x".
template <class M>
void Note(const M& info, int64_t gcKey, Command*) {
    ran << info.tag + (gcKey == Command::kLoginServer ? "" : QString::number(gcKey));
}

// Clears the game server commands while one of them is still running, as a handler that closes
// tables does, and notes its tag only afterwards. The queue must therefore survive being emptied
// from inside a command.
void Leave(const Left& info, int64_t gcKey, Command* command) {
    CommandManager::Instance().ClearGSCommand();
    Note(info, gcKey, command);
}

class Dispatch : public testing::Test {
protected:
    void SetUp() override {
        rows.Add(Note<Push>, OverlayRule::Keep);
        rows.Add(Note<Answer>, OverlayRule::Hide);
        // AddAt puts the handler under a number other than its message type's own, so one message
        // type can serve two rows with different overlay rules.
        rows.AddAt(Macro::PTYPE_DECLARE(103, 1046), Note<Answer>, OverlayRule::HideAfterHalfSecond);
        rows.Add(Note<Joined>, OverlayRule::Keep, Queueing::OpensContainer);
        rows.Add(Leave, OverlayRule::Keep);
        rows.Add(Note<Played>, OverlayRule::Keep);
        rows.Add(Note<Seated>, OverlayRule::Keep, Queueing::Direct);
        // Commands left waiting by an earlier test would otherwise run in this one's frames.
        CommandManager::Instance().ClearGSCommand();
    }

    // Without a key the message is written as coming straight from the login server; with one it
    // gets the relay header. The id can differ from the type's own, as for the row added with
    // AddAt.
    template <class M>
    void Receive(const char* tag, std::optional<int64_t> gcKey = {}, uint32_t id = M::kId) {
        const M message{.tag = tag};
        QByteArray bytes;
        ASSERT_TRUE(gcKey ? pk_encoder::relay_write(message, *gcKey, bytes) : pk_encoder::write(message, bytes));
        rows.Dispatch(id, bytes, gcKey);
    }

    // What ran in each frame, until one in which nothing did.
    static std::string Frames() {
        QStringList frames;
        // Each pass empties the list, so a tag shows up in just one frame. The first idle frame
        // ends the loop, and anything delayed beyond it is not seen.
        for (Application::Step(); !ran.isEmpty(); Application::Step())
            frames << std::exchange(ran, {}).join(' ');
        return frames.join(" | ").toStdString();
    }

    Veltrane_PacketProcess rows;
};

// The login server's command comes first in a frame although it arrived last, and table 1 goes
// before table 2 although its join came later. Within one table, arrival order holds.
TEST_F(Dispatch, EachConnectionRunsOneCommandAFrameInOrder) {
    Receive<Joined>("join", 2);
    Receive<Played>("a", 2);
    Receive<Joined>("rejoin", 2);
    Receive<Joined>("join", 1);
    Receive<Push>("x");
    Receive<Push>("y");
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(Frames(), "x join1 join2 | y a2 | rejoin2");
}

// A direct command runs besides the table's ordinary one, and ahead of it. Two direct ones still
// take a frame each: "again" waits for the second.
TEST_F(Dispatch, SeatAnswersGoAheadAndNeverHoldTheTableUp) {
    Receive<Joined>("join", 1);
    Receive<Played>("a", 1);
    Receive<Played>("b", 1);
    Receive<Seated>("seat", 1);
    Receive<Seated>("again", 1);
    EXPECT_EQ(Frames(), "seat1 join1 | again1 a1 | b1");
}

TEST_F(Dispatch, DropsWhatHasNoRowNoContainerOrTheWrongLink) {
    // No join has opened table 1 yet, so this is dropped rather than kept for later.
    Receive<Played>("early", 1);
    Receive<Joined>("join", 1);
    // The next two use the wrong link: a table's message without a key, then a login server
    // message with one.
    Receive<Played>("untunnelled");
    Receive<Push>("tunnelled", 1);
    Receive<Tagged<12, 9999>>("unlisted", 1);
    Receive<Played>("stranger", 3);
    EXPECT_EQ(Frames(), "join1");
}

// The leave in the second frame clears both tables, so "late" at table 2 is lost as well, even
// though its turn was in that same frame. The login server's queue still goes on to "z".
TEST_F(Dispatch, ACommandMayCloseTablesWhichEndsTheirCommandsOnly) {
    Receive<Joined>("join", 1);
    Receive<Joined>("join", 2);
    Receive<Left>("leave", 1);
    Receive<Played>("late", 1);
    Receive<Played>("late", 2);
    for (const char* tag : {"x", "y", "z"})
        Receive<Push>(tag);
    EXPECT_EQ(Frames(), "x join1 join2 | y leave1 | z");
}

TEST_F(Dispatch, TheRowDecidesAboutTheOverlayEvenIfTheMessageIsUnreadable) {
    PopupManager& popups = PopupManager::Instance();
    popups.ShowLoadingUI();
    Receive<Push>("x");
    EXPECT_EQ(Frames(), "x");
    EXPECT_TRUE(popups.IsShowLoadingUI());

    Receive<Answer>("slow", {}, Macro::PTYPE_DECLARE(103, 1046));
    EXPECT_EQ(Frames(), "slow");
    EXPECT_TRUE(popups.IsShowLoadingUI());
    Application::StepSeconds(0.5);
    EXPECT_FALSE(popups.IsShowLoadingUI());

    QString log;
    JQDebug::SetConsole([&](const QString& line) { log += line; });
    popups.ShowLoadingUI();
    // The header gives 9 bytes, category 100 and number 0x03ea, or 1002. That leaves one byte of
    // body, too little for a text's two-byte length.
    rows.Dispatch(Answer::kId, QByteArray::fromHex("0900 6400 ea03 0000 00"));
    // The console callback refers to the local log, so it has to be removed before that goes out
    // of scope.
    JQDebug::SetConsole({});
    EXPECT_EQ(Frames(), "");
    EXPECT_FALSE(popups.IsShowLoadingUI());
    EXPECT_TRUE(log.contains("OnRecved [SYS] / [CONN_Login_RES]")) << log.toStdString();
    EXPECT_TRUE(log.contains("Read data Error!!! [P_CONN_Login_RES]"));
}

TEST_F(Dispatch, NamesAnUnreadableMessageAsTheServersLogsDo) {
    const std::pair<uint32_t, const char*> cases[] = {
        {Macro::PTYPE_DECLARE(100, 1005), "packet_P_CONN_TourList_INFO"},
        {Macro::PTYPE_DECLARE(100, 1007), "P_CONN_Register_RES"},
        {Macro::PTYPE_DECLARE(100, 1096), "packet_P_Jewel_Shop_RES"},
        {Macro::PTYPE_DECLARE(100, 1106), "packet_P_Jewel_Shop_IOS_RES"},
        {Macro::PTYPE_DECLARE(101, 1082), "packet_P_TicketBox_RES"},
        {Macro::PTYPE_DECLARE(101, 2111), "P_Tour_Apply_INFO"},
        {Macro::PTYPE_DECLARE(102, 1103), "packet_P_RingGame_Table_Change_INFO"},
        {Macro::PTYPE_DECLARE(103, 1046), "P_Club_Counter_Send_Out_RES"},
        {Macro::PTYPE_DECLARE(103, 1324), "packet_P_Club_Get_Balance_UserChip_RES"},
        {Macro::PTYPE_DECLARE(104, 1001), "packet_P_RingGame_Recommend_Config_INFO"},
        {Macro::PTYPE_DECLARE(11, 1102), "P_CONNECT_RES"},
        {Macro::PTYPE_DECLARE(11, 1131), "packet_P_Connect_Version_RES"},
        {Macro::PTYPE_DECLARE(12, 1202), "P_Seat_RES"},
        {Macro::PTYPE_DECLARE(12, 2102), "packet_P_Chat_RES"},
        {Macro::PTYPE_DECLARE(21, 1901), "P_Result_INFO"},
        {Macro::PTYPE_DECLARE(21, 2402), "packet_P_Call_Time_Start_RES"},
        {Macro::PTYPE_DECLARE(22, 1101), "packet_P_Option_OFC_INFO"},
        {Macro::PTYPE_DECLARE(22, 1901), "packet_P_Result_INFO"},
        {Macro::PTYPE_DECLARE(31, 1313), "P_TGM_AddonCheck_RES"},
        {Macro::PTYPE_DECLARE(31, 1031), "packet_P_TGM_Tour_Data_Info"},
    };
    for (const auto& [id, tag] : cases) {
        SCOPED_TRACE(tag);
        Veltrane_PacketProcess only;
        only.AddAt(id, Note<Push>, OverlayRule::Keep);
        QString log;
        JQDebug::SetConsole([&](const QString& line) { log += line; });
        // Categories below 100 belong to tables and need a key; without one the message would be
        // dropped as coming over the wrong link before any reading was tried.
        const bool tunnelled = (id >> 16) < 100;
        only.Dispatch(id, QByteArray::fromHex("0100"), tunnelled ? std::optional<int64_t>(1) : std::nullopt);
        JQDebug::SetConsole({});
        EXPECT_TRUE(log.contains(QString("Read data Error!!! [%1]").arg(tag))) << log.toStdString();
    }
}

// None of these numbers has a row in the fixture, yet the arrival is logged. A number without a
// name is written as digits, as for 9999.
TEST_F(Dispatch, NamesAnArrivalByItsNumbersName) {
    QString log;
    JQDebug::SetConsole([&](const QString& line) { log += line; });
    rows.Dispatch(Macro::PTYPE_DECLARE(100, 1094), QByteArray::fromHex("0100"));
    rows.Dispatch(Macro::PTYPE_DECLARE(12, 2211), QByteArray::fromHex("0100"), 1);
    rows.Dispatch(Macro::PTYPE_DECLARE(11, 1131), QByteArray::fromHex("0100"), 1);
    rows.Dispatch(Macro::PTYPE_DECLARE(12, 9999), QByteArray::fromHex("0100"), 1);
    JQDebug::SetConsole({});
    for (const char* line : {"OnRecved [SYS] / [RP_Shop_RES]", "OnRelayRecved [PLAY] / [LEVEL_UP_INFO]",
                             "OnRelayRecved [CONN] / [Connect_Version_REQ]", "OnRelayRecved [PLAY] / [9999]"})
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.toStdString();
}

// Stands in for the desktop side and notes each forwarded message as number->key. Returning true
// says that it was taken, so the local handler does not run.
struct LobbyProcess final : IdleDesktop {
    bool Forward(int64_t gcKey, MessageView message) override {
        ran << QString("%1->%2").arg(message.header->low).arg(gcKey);
        return true;
    }
};

// The join still runs its own handler here, and the table's next message is forwarded in its usual
// turn, one frame later.
TEST_F(Dispatch, TheDesktopTakesATablesPlayButNotItsConnection) {
    LobbyProcess desktop;
    DesktopLink::Install(&desktop);
    Receive<Push>("x");
    Receive<Joined>("join", 1);
    Receive<Played>("a", 1);
    EXPECT_EQ(Frames(), "x join1 | 1403->1");
    // The link holds a plain pointer to a local object, so it is reset before that object is
    // destroyed.
    DesktopLink::Install(nullptr);
}

} // namespace
