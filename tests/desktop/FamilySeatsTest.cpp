/*
 * Checks how families::SeatedAfter reads from a single table message whether the player holds a
 * seat. The result has three states: true, false, and nullopt when the message settles nothing.
 * The tests pass it seat answers, whole-table snapshots of two kinds and an unrelated message,
 * with no table or connection running.
 */
#include "desktop/families/SeatCount.h"
#include "protocol/TableEnums.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/OfcMessages.h"
#include "protocol/table/PlayMessages.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t kMe = 77;

// The last argument is a set of SD_ bits and add is their direction: SD_SITDOWN with add 0 means
// the seat was given up.
P_Seat_RES Answer(_e_gcs_err_t code, uint8_t add, uint32_t changed) {
    P_Seat_RES answer;
    answer._enum_errCd = code;
    answer._byte_isAddAction = add;
    answer._uint_actSeatState = changed;
    return answer;
}

} // namespace

TEST(FamilySeats, TheSeatAnswerCountsOnlyASitDownThatSucceeded) {
    struct Case {
        P_Seat_RES answer;
        // Expecting nullopt is stricter than expecting false: a refused sit-down must not read as
        // a lost seat.
        std::optional<bool> seated;
    };
    const Case cases[] = {
        {Answer(_e_gcs_err_t::no_error, 1, SD_SITDOWN), true},
        {Answer(_e_gcs_err_t::no_error, 0, SD_SITDOWN), false},
        {Answer(_e_gcs_err_t::no_error, 1, SD_SITDOWN | SD_SITOUT), true},
        // Sitting out or coming back keeps the seat.
        {Answer(_e_gcs_err_t::no_error, 1, SD_SITOUT), std::nullopt},
        {Answer(_e_gcs_err_t::no_error, 0, SD_SITOUT), std::nullopt},
        {Answer(_e_gcs_err_t::not_sitdown, 1, SD_SITDOWN), std::nullopt},
    };
    // EXPECT_EQ carries on after a mismatch, so the streamed flag and bits help tell which row
    // failed.
    for (const Case& tried : cases)
        EXPECT_EQ(families::SeatedAfter(tried.answer, kMe), tried.seated)
            << int(tried.answer._byte_isAddAction) << " " << tried.answer._uint_actSeatState;
}

TEST(FamilySeats, ASnapshotTellsWhetherThePlayerIsAmongItsSeats) {
    P_Table_Data_INFO holdem;
    EXPECT_EQ(families::SeatedAfter(holdem, kMe), false);
    holdem.seatDataList.resize(2);
    holdem.seatDataList[0].userData.userNo = 5;
    EXPECT_EQ(families::SeatedAfter(holdem, kMe), false);
    // The match is in the second record, so looking at the first alone would fail here.
    holdem.seatDataList[1].userData.userNo = kMe;
    EXPECT_EQ(families::SeatedAfter(holdem, kMe), true);
    // Before the account is known, an empty seat record is nobody's.
    EXPECT_EQ(families::SeatedAfter(P_Table_Data_INFO{.seatDataList = {{}}}, 0), false);

    // This snapshot shares its short name with the one above but is a separate type with its own
    // field names.
    gcs_gmOF::P_Table_Data_INFO openFace;
    openFace._seatDataList.resize(1);
    openFace._seatDataList[0]._userData.userNo = kMe;
    EXPECT_EQ(families::SeatedAfter(openFace, kMe), true);
    openFace._seatDataList[0]._userData.userNo = 6;
    EXPECT_EQ(families::SeatedAfter(openFace, kMe), false);

    // Other messages say nothing about it.
    EXPECT_EQ(families::SeatedAfter(P_Seat_INFO{}, kMe), std::nullopt);
}
