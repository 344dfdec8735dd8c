/*
 * Checks the bytes in which the lobby and table processes exchange control messages. Write turns a
 * message into a body that starts with its 64-bit key, and Read rebuilds the message or gives
 * nothing when the body is too short. The round trips show that the two agree with each other, and
 * the layout test compares bodies with bytes put together by hand. Clubs take one more step: From
 * packs the map into a message and Clubs unpacks it.
 */
#include "desktop/control/ControlMessages.h"
#include "club/core/ClubInfo.h"

#include <gtest/gtest.h>

using namespace control;

namespace {

// A failed write is recorded and the test goes on with an empty body, because the ASSERT macros
// cannot be used in a function that returns a value.
template <class T>
QByteArray Bytes(const T& message) {
    const std::optional<QByteArray> body = Write(message);
    EXPECT_TRUE(body);
    return body.value_or(QByteArray());
}

// Written, read back and written again, a message gives the same bytes, and no shorter body reads.
template <class T>
void ExpectRoundTrip(const T& message) {
    // Every message type fails on the same lines of this helper, so the id in the trace tells
    // which one it was.
    SCOPED_TRACE(T::kId);
    const QByteArray body = Bytes(message);
    const std::optional<T> read = Read<T>(body);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->_gcKey, message._gcKey);
    // Comparing bytes covers the written fields without an equality operator for each message
    // type.
    EXPECT_EQ(Bytes(*read), body);
    // A tile request has 9 bytes, so it is cut to 0, 4 and 8. The last cut leaves the key whole
    // and drops only the type, which must be enough to refuse it.
    for (const qsizetype cut : {qsizetype(0), body.size() / 2, body.size() - 1})
        EXPECT_FALSE(Read<T>(body.first(cut))) << cut;
}

// Takes the message by value and returns it, so that a key can be set on a temporary within one
// expression.
template <class T>
T Keyed(T message, int64_t gcKey) {
    message._gcKey = gcKey;
    return message;
}

// Copies the value as it lies in memory, which is little-endian only on a machine of that kind.
// The width is that of the argument's type, so callers cast: int32_t(1) gives four bytes,
// int64_t(0) eight.
QByteArray Le(auto value) {
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

TEST(ControlMessages, EachComesBackAsItWasSent) {
    ExpectRoundTrip(Keyed(P_Account_Data_INFO_PC{._userNumber = 9'000'000'001,
                                                 ._userName = "탁자의 왕",
                                                 ._level = 42,
                                                 ._nationalFlag = "KR",
                                                 ._avatarImageName = "avatar_07",
                                                 ._userlabel = _e_client_label(2),
                                                 ._sessionKey = "k3y"},
                          3));
    ExpectRoundTrip(P_Table_Sort_REQ_PC{._type = Table_Sort_Type::Cascade});
    // A window may stand left of the origin, so the sign of its position has to survive.
    ExpectRoundTrip(P_Table_Sort_RES_PC{.posX = -850, .posY = 200, .width = 425, .height = 756, .delay = 1.5f});
    ExpectRoundTrip(P_Tournament_Data_INFO_PC{
        ._registLists = {{.tour_no = 7, .table_no = 12, .author = 1, .last_entry_no = 2, .re_entry_cnt = -1}},
        ._liveEventLists = {{.type = 2, .type_value = 5, .start_time = 1'700'000'000, .end_time = 1'800'000'000}}});
    // The second entry has no texts and must still keep its key; the repeated text in the first
    // must stay twice.
    ExpectRoundTrip(
        P_Chat_Bubble_String_INFO_PC{.chatBubbleStrings = {{1, {"Nice hand", "好牌", "好牌", "나이스"}}, {4, {}}}});
    ExpectRoundTrip(P_Config_INFO_PC{._serverZone = 6, .serverTimeGap = -2.75});
    ExpectRoundTrip(Keyed(
        P_MTT_Open_Table_REQ_PC{.sino = _e_si_no(201), .tableNumber = 70001, .tournamentIndex = 512, .clubNumber = 33},
        2));
    ExpectRoundTrip(Keyed(P_Shop_Open_REQ_PC{.tabType = -1}, 8));
    ExpectRoundTrip(Keyed(P_Club_Counter_Open_REQ_PC{.clubNumber = 1234}, 1));
    ExpectRoundTrip(P_Table_Count_INFO_PC{.count = 8});
    ExpectRoundTrip(P_Table_Open_Delay_INFO_PC{.time = 3.25f});
    // The bare ones are only their key.
    EXPECT_EQ(Bytes(Keyed(P_Force_Table_Close_RES_PC{}, 5)), Le(int64_t(5)));
    EXPECT_TRUE(Read<P_Table_Focus_REQ_PC>(Le(int64_t(2))));
    // Four bytes are only half a key, so even a message without fields of its own is refused.
    EXPECT_FALSE(Read<P_MTT_ReEntry_RES_PC>(Le(int32_t(2))));
}

// A mistake made alike in Write and Read cancels out in a round trip. Here the expected bytes come
// from Le, so a changed order or width shows.
TEST(ControlMessages, BodiesAreLaidOutFieldByField) {
    // A place: four 32-bit numbers, then the delay as a 32-bit float.
    EXPECT_EQ(Bytes(P_Table_Sort_RES_PC{.posX = 323, .posY = 0, .width = 425, .height = 756, .delay = 0.5f}),
              Le(int64_t(0)) + Le(int32_t(323)) + Le(int32_t(0)) + Le(int32_t(425)) + Le(int32_t(756)) + Le(0.5f));
    // The type takes a single byte after the key.
    EXPECT_EQ(Bytes(P_Table_Sort_REQ_PC{._type = Table_Sort_Type::Tile}), Le(int64_t(0)) + '\x01');
    // A dictionary of arrays: the count, then per entry its key, its count and its texts.
    EXPECT_EQ(Bytes(P_Chat_Bubble_String_INFO_PC{.chatBubbleStrings = {{7, {"gg"}}}}),
              Le(int64_t(0)) + Le(int32_t(1)) + Le(int32_t(7)) + Le(int32_t(1)) + Le(uint16_t(2)) + "gg");
    // The zone starts unknown, and the server's clock follows it.
    EXPECT_EQ(Bytes(P_Config_INFO_PC{}), Le(int64_t(0)) + Le(int32_t(-1)) + Le(0.0));
}

TEST(ControlMessages, ClubsReachATableWithTheirBalancesAndRoles) {
    std::map<int32_t, ClubInfo> clubs;
    ClubInfo& club = clubs[77];
    club.number = 77;
    club.name = "Night Owls";
    club.memberType = ClubMemberType::Agent;
    club.unionMaster = true;
    // The second argument is a sequence number that travels with the balance; both are compared
    // below.
    club.SetClubChips(500'00, 3);
    club.SetMyChips(12'345, 9);
    clubs[5].number = 5; // no balance yet

    const auto read = Read<P_Club_Data_ToTable_INFO_PC>(Bytes(P_Club_Data_ToTable_INFO_PC::From(clubs)));
    ASSERT_TRUE(read);
    const std::map<int32_t, ClubInfo> received = read->Clubs();
    ASSERT_EQ(received.size(), 2u);
    const ClubInfo& owls = received.at(77);
    EXPECT_EQ(owls.name, "Night Owls");
    EXPECT_EQ(owls.memberType, ClubMemberType::Agent);
    EXPECT_TRUE(owls.unionMaster);
    EXPECT_EQ(std::pair(owls.GetClubChips(), owls.GetClubChipsSeq()), std::pair(int64_t(500'00), 3));
    EXPECT_EQ(std::pair(owls.GetMyChips(), owls.GetMyChipsSeq()), std::pair(int64_t(12'345), 9));
    // The sequence number -1 marks the unknown balance, which an amount of 0 could not do, as 0
    // may be a real balance.
    EXPECT_EQ(received.at(5).GetAgentChipsSeq(), -1) << "a balance that never came stays unknown";

    // No clubs is the count 0, and replaces a table's list with an empty one.
    const QByteArray none = Bytes(P_Club_Data_ToTable_INFO_PC::From({}));
    // Twelve bytes in all: the key and a 32-bit count. The empty list is a valid message, not a
    // failed read.
    EXPECT_EQ(none, Le(int64_t(0)) + Le(int32_t(0)));
    EXPECT_TRUE(Read<P_Club_Data_ToTable_INFO_PC>(none)->Clubs().empty());
}
