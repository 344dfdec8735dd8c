#include "desktop/relay/RelayBodies.h"
#include "desktop/relay/RelayCatalogue.h"
#include "protocol/lobby/AccountMessages.h"
#include "protocol/table/GameFeatureMessages.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/OfcMessages.h"
#include "protocol/table/PlayMessages.h"
#include "protocol/tournament/SitAndGoMessages.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "protocol/tournament/TournamentListMessages.h"
#include "tests/desktop/RelayFiller.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

struct Family {
    const char* name;
    std::vector<std::pair<int16_t, int16_t>> ranges; // inclusive; ids without an entry inside are skipped
};

const Family kFamilies[] = {
    {"open-face", {{3001, 3012}, {6100, 6101}}},
    {"hand", {{2001, 2002}, {2010, 2024}}},
    {"insurance", {{2003, 2009}}},
    {"hand, second block", {{2025, 2049}}},
    {"hand requests", {{6014, 6024}}},
    {"table requests", {{6000, 6013}}},
    {"entry, seat and buy-in", {{4001, 4008}, {4030, 4039}}},
    {"club, chat, call time and history", {{4009, 4029}}},
    {"tournament information", {{6203, 6220}}},
    {"sit-and-go information", {{6221, 6231}}},
    {"registration, ticket and account", {{6199, 6202}, {6232, 6233}}},
    {"tournament table", {{5001, 5019}, {6300, 6302}}},
    {"balance, settings and structure", {{8000, 8006}}},
    {"club host approval", {{9003, 9012}}},
};

std::vector<const relay::Entry*> Copies(const Family& family) {
    std::vector<const relay::Entry*> copies;
    for (auto [first, last] : family.ranges)
        for (int id = first; id <= last; ++id)
            if (const relay::Entry* entry = relay::Find(int16_t(id)); entry && entry->make)
                copies.push_back(entry);
    return copies;
}

QByteArray Hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

template <class T>
QByteArray Body(int16_t id, int64_t gcKey, const T& message) {
    const std::optional<QByteArray> body = relay::Encode(*relay::Find(id), gcKey, message);
    EXPECT_TRUE(body);
    return body.value_or(QByteArray());
}

template <class T>
T Back(int16_t id, const QByteArray& body) {
    std::optional<relay::Decoded> decoded = relay::Decode(id, body);
    EXPECT_TRUE(decoded);
    return decoded ? *static_cast<T*>(decoded->message.message.body.value) : T{};
}

} // namespace

// Each family's copies, set from a filled server message, written, read and converted back.
class FamilyRoundTrip : public testing::TestWithParam<Family> {};

TEST_P(FamilyRoundTrip, EveryMemberComesBackAsItsServerMessage) {
    const auto copies = Copies(GetParam());
    ASSERT_FALSE(copies.empty());
    for (const relay::Entry* entry : copies)
        relay_test::ExpectRoundTrip(*entry, 5);
}

INSTANTIATE_TEST_SUITE_P(Relay, FamilyRoundTrip, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

TEST(FamilyBodies, EveryCopyBelongsToOneFamilyButTheTwoControlAnswers) {
    std::map<int16_t, int> owners;
    for (const Family& family : kFamilies)
        for (const relay::Entry* entry : Copies(family))
            ++owners[entry->id];
    for (const relay::Entry& entry : relay::Entries()) {
        if (!entry.make)
            continue;
        const int expected = entry.id == 43 || entry.id == 45 ? 0 : 1;
        EXPECT_EQ(owners[entry.id], expected) << entry.name;
    }
}

// The bodies of the format's own examples, byte for byte.
TEST(FamilyBodies, KnownBodiesAreExactlyTheseBytes) {
    P_MTT_InGame_Ranking_REQ ranking;
    ranking.tour_no = 500;
    ranking.e_idx = 60;
    ranking.is_club = true;
    EXPECT_EQ(Body(6207, 2, ranking), Hex("0200000000000000 F4010000 00000000 3C000000 01"));

    P_MTT_InGame_Info_REQ detail;
    detail.tour_no = 500;
    detail.is_club = true;
    detail.entry_no = -1;
    EXPECT_EQ(Body(6203, 3, detail), Hex("0300000000000000 F4010000 01 FF"));

    P_SNG_Blinds_REQ blinds;
    blinds.tour_no = 7;
    blinds.table_no = 12;
    EXPECT_EQ(Body(6230, 1, blinds), Hex("0100000000000000 07000000 0C000000"));

    P_Buyin_Ticket_Check_REQ tickets;
    tickets.tour_no = 900;
    tickets.cnt = 1;
    EXPECT_EQ(Body(6232, 2, tickets), Hex("0200000000000000 84030000 00000000 01000000"));

    EXPECT_EQ(Body(6201, 4, P_Live_Event_Info_REQ{.nothing = 9}), Hex("0400000000000000"));

    gcs_gmOF::P_Table_State_INFO state;
    state._tableState = gcs_gmOF::_e_state::end;
    EXPECT_EQ(Body(3012, 1, state), Hex("0100000000000000 5B000000"));
}

// A hand's bodies with lists inside lists, signed seats and empty lists, byte for byte.
TEST(FamilyBodies, HandBodiesKeepTheirListsWidthsAndSigns) {
    // Two winners, the first with five card positions, the second with none.
    P_Table_WinnerPos_INFO winners;
    winners._list_winnerPos = {{3, 1, {0, 1, 2, 3, 4}}, {5, 0, {}}};
    const QByteArray winnersBody = Body(2045, 1, winners);
    EXPECT_EQ(winnersBody, Hex("0100000000000000 02000000 03 01 05000000 0001020304 05 00 00000000"));
    const auto winnersBack = Back<P_Table_WinnerPos_INFO>(2045, winnersBody + Body(2044, 1, P_Table_State_INFO{}));
    ASSERT_EQ(winnersBack._list_winnerPos.size(), 2u);
    EXPECT_EQ(winnersBack._list_winnerPos[0].HiCardPos.size(), 5u);
    EXPECT_TRUE(winnersBack._list_winnerPos[1].HiCardPos.empty());

    // Seats of the insurance and of the in-play flag are signed bytes.
    P_AII_Mandatory_INFO mandatory;
    mandatory.mandatoryDataList = {{.potIdx = 1, .seat = -1, .mandatoryPremium = 100, .totalPremium = 200}};
    EXPECT_EQ(Body(2003, 2, mandatory), Hex("0200000000000000 01000000 01 FF 6400000000000000 C800000000000000"));
    EXPECT_EQ(Back<P_AII_Mandatory_INFO>(2003, Body(2003, 2, mandatory)).mandatoryDataList.at(0).seat, -1);
    EXPECT_EQ(Body(2042, 2, P_Sit_Play_INFO{._isPlay = true, ._seatIdx = -2}), Hex("0200000000000000 01 FE"));

    // An offer's pot with no other seats and no outs: three counts of 0, then the time.
    P_AII_Propose_CMD offer;
    offer.insurDataList = {{.potIdx = 0, .potChip = 1, .winProb10k = 2}};
    offer.timeCount = 15;
    EXPECT_EQ(Body(2006, 1, offer),
              Hex("0100000000000000 01000000 00 0100000000000000 0000000000000000 0000000000000000"
                  "0200 0000000000000000 00000000 00000000 00000000 0F00"));

    // A run-it prompt: signed seats, chances in 16 bits, the runs in one byte.
    P_RIT_CONFIRM_CMD runs{.proposeSeatIdx = 2,
                           .proposeProb10k = 7500,
                           .confirmSeatIdx = 4,
                           .confirmProb10k = 2500,
                           .timeCount = 10,
                           .ritTy = _e_rit::two_times};
    EXPECT_EQ(Body(2026, 1, runs), Hex("0100000000000000 02 4C1D 04 C409 0A00 02"));

    // A street confirmed with no card moved, and options with none listed.
    EXPECT_EQ(Body(6100, 3, gcs_gmOF::P_Arrange_Card_Confirm_REQ{}), Hex("0300000000000000 00000000"));
    EXPECT_EQ(Body(2017, 3, P_Change_User_Option_Data_INFO{}), Hex("0300000000000000 00000000"));
}

// The bodies that differ from their server message, each in the way that the other end reads.
TEST(FamilyBodies, DeviatingBodiesCarryTheirOwnFields) {
    // The result without its pot count: two empty lists after the key.
    P_Result_INFO result;
    result.potCount = 4;
    EXPECT_EQ(Body(2024, 1, result), Hex("0100000000000000 00000000 00000000"));
    EXPECT_EQ(Back<P_Result_INFO>(2024, Body(2024, 1, result)).potCount, 0);

    // The blind request's action before a 32-bit state, the action request's after it.
    P_Blind_REQ blind;
    blind._byte_betActionTy = _e_bet_action::Auto;
    blind._uint_tableState = 0x40;
    EXPECT_EQ(Body(6016, 1, blind).mid(8, 5), Hex("03 40000000"));
    EXPECT_EQ(Body(6016, 1, blind).size(), 8 + 5 + 20);
    P_Select_REQ select;
    select._byte_betActionTy = _e_bet_action::Auto;
    select._uint_tableState = 0x40;
    EXPECT_EQ(Body(6017, 1, select).mid(8, 5), Hex("40000000 03"));
    EXPECT_EQ(Back<P_Blind_REQ>(6016, Body(6016, 1, blind))._uint_tableState, 0x40);

    // A registration at the table names the club third.
    P_Registration_REQ registration;
    registration.tournament_id = 1;
    registration.table_no = 2;
    registration._cnt = 3;
    registration._ticket = 4;
    registration.my_club_no = 5;
    EXPECT_EQ(Body(6007, 1, registration).mid(8, 20), Hex("01000000 02000000 05000000 03000000 04000000"));

    // The timeout request is the key alone, and reaches the server with its placeholder 0.
    EXPECT_EQ(Body(6018, 6, P_Timeout_REQ{._nothing = 7}), Hex("0600000000000000"));
    EXPECT_EQ(Back<P_Timeout_REQ>(6018, Hex("0600000000000000"))._nothing, 0);

    // A re-entry is for the table whose key heads the body.
    P_MTT_Registration_REQ reEntry;
    reEntry.relay_gc_key = 9;
    EXPECT_EQ(Body(6199, 3, reEntry).size(), 8 + 24);
    EXPECT_EQ(Back<P_MTT_Registration_REQ>(6199, Body(6199, 3, reEntry)).relay_gc_key, 3);

    // The settings answer is its text alone.
    P_Setting_Change_RES settings;
    settings.errCd = _e_lcs_err_t(-5);
    settings.settingData = "{}";
    EXPECT_EQ(Body(8003, 0, settings), Hex("0000000000000000 0200 7B7D"));
}

TEST(FamilyBodies, RequestsThatTheLobbyHandlesCarryWhatTheServerRequestCannot) {
    relay::P_Close_REQ_PC close{._isDirectClose = true};
    const std::optional<QByteArray> closeBody = relay::WriteBody(2, close);
    ASSERT_TRUE(closeBody);
    EXPECT_EQ(*closeBody, Hex("0200000000000000 01"));
    const auto closeBack = relay::ReadBody<relay::P_Close_REQ_PC>(*closeBody);
    ASSERT_TRUE(closeBack);
    EXPECT_TRUE(closeBack->body._isDirectClose);
    // A close request that the table's code itself sends asks the game server first.
    EXPECT_EQ(Body(6000, 2, P_Close_REQ{}), Hex("0200000000000000 00"));

    relay::tableClubNumber = [](int64_t gcKey) { return int32_t(gcKey * 100); };
    P_TGM_Rebuy_REQ rebuy;
    rebuy.rebuy_ty = _e_mtt_rebuy_type(2);
    const QByteArray rebuyBody = Body(6300, 3, rebuy);
    relay::tableClubNumber = nullptr;
    const auto rebuyBack = relay::ReadBody<relay::P_TGM_Rebuy_REQ_PC>(rebuyBody);
    ASSERT_TRUE(rebuyBack);
    EXPECT_EQ(rebuyBack->body.my_club_no, 300);
    EXPECT_EQ(int(Back<P_TGM_Rebuy_REQ>(6300, rebuyBody).rebuy_ty), 2);

    EXPECT_FALSE(relay::ReadBody<relay::P_Close_REQ_PC>(Hex("0200000000000000")));
}

// A table's requests and its seat messages, byte for byte: the orders where two fields could trade places, the
// position flattened out of its record, and the list with nothing in it.
TEST(FamilyBodies, TableRequestsAndSeatMessagesKeepTheirOrder) {
    P_Emoji_REQ bubble;
    bubble.emojiTy = _e_emoji::chat_bubble;
    bubble.emodiIdx = 7;
    P_Seat_REQ sitOut;
    sitOut._byte_isAdd = 1;
    sitOut._byte_seatIdx = 3;
    sitOut._byte_actSeatState = SD_SITOUT;
    P_Seat_RES seated;
    seated._enum_errCd = _e_gcs_err_t(-1);
    seated._seatIdx = 4;
    seated._byte_isAddAction = 1;
    seated._uint_actSeatState = SD_SITDOWN;
    seated._uint_curSeatState = 0x11;
    P_Seat_INFO notice;
    notice._byte_isAddAction = 1;
    notice._byte_seatIdx = 4;
    notice._uint_actSeatState = SD_SITDOWN;
    notice._uint_curSeatState = 0x11;
    notice._userData.userNo = 1004;
    notice._userData.nickName = "Ann";
    notice._userData.userChip = 2;
    notice._userData.clubNo = 9;
    const struct {
        int16_t id;
        QByteArray body;
        const char* bytes;
    } cases[] = {
        {6004, Body(6004, 1, bubble), "0100000000000000 02 0700"},
        {6001, Body(6001, 1, sitOut), "0100000000000000 01 03 40000000 00 0000000000000000 0000000000000000"},
        {6011, Body(6011, 1, P_Hnd_Hst_List_REQ{}), "0100000000000000 00000000"},
        {6005, Body(6005, 1, P_Club_Game_Start_REQ{.nothing = 5}), "0100000000000000"},
        {4033, Body(4033, 1, seated), "0100000000000000 FFFFFFFF 04 01 10000000 11000000"},
        {4032, Body(4032, 1, notice),
         "0100000000000000 01 04 10000000 11000000 EC03000000000000 0000 0300 416E6E 0000 0200000000000000 0000 00 "
         "09000000"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.id);
        EXPECT_EQ(expected.body.toHex(' '), Hex(expected.bytes).toHex(' '));
    }
    const auto back = Back<P_Emoji_REQ>(6004, Hex(cases[0].bytes));
    EXPECT_EQ(back.emodiIdx, 7);
    EXPECT_EQ(back.emojiTy, _e_emoji::chat_bubble);
    EXPECT_TRUE(Back<P_Hnd_Hst_List_REQ>(6011, Hex(cases[2].bytes)).stage_no_list.empty());
}
