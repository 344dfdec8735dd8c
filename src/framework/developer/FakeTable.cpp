/*
 * Plays a made-up table to the client by building server messages from setup and putting them
 * through the normal packet dispatch. Open comes first: it registers the slot, decides who the
 * player is and sends seats, blind seats and a board. The other operations push further messages
 * to the same slot. Those that use setup read it at the moment of the call, so a change to it
 * shows only after another push.
 */
#include "framework/developer/FakeTable.h"

#include "boot/AccountManager.h"
#include "engine/Clock.h"
#include "net/CommandManager.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "poker/Card.h"
#include "protocol/table/GameMessages.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "table/core/records/TableCommonFuction.h"

#include <QRandomGenerator>
#include <algorithm>

namespace {

// User number 0 stands for an empty seat.
int64_t UserAt(int seat) {
    // Counting from 1 keeps seat 0 from getting the empty seat's number.
    return seat + 1;
}

QString NameAt(int seat) {
    return "Test_" + QString::number(seat);
}

} // namespace

// Encodes the message and dispatches the bytes under the message's own id. One that cannot be
// encoded is dropped silently, and the caller is not told.
void FakeTable::Push(MessageView message) {
    QByteArray bytes;
    if (pk_encoder::relay_write(message, kSlot, bytes))
        NetworkManager::Instance().PacketProcess().Dispatch(message.header->message_id(), bytes, kSlot);
}

// Cards may repeat across seats and the board: the table is only looked at.
uint16_t FakeTable::GetRandomCard() {
    // The upper bound is exclusive, so the value runs from 0 to CARD_DECK_TOTAL - 1.
    return static_cast<uint16_t>(QRandomGenerator::global()->bounded(_e_card::CARD_DECK_TOTAL));
}

void FakeTable::Open() {
    // Registered before the first Push, which already dispatches to this slot.
    CommandManager::Instance().AddGSCommandContainer(kSlot);
    // Seat 3 makes the player user 4, the number PushSeats writes into that seat. Without a joined
    // player it is 0, which UserAt gives to no seat. It is set before the seats go out, so they
    // are handled with the right user in place.
    AccountManager::Instance().userNumber = setup.isMyPlayerJoined ? UserAt(setup.myPlayerSeat) : 0;
    Push(P_User_Currency_INFO{._long_userCurrency = 7777777});
    ResetTable();
    Push(P_Club_Data_INFO{.clubNo = 1});
    PushBlindSeat(setup.smallBlindSeat, _e_blind_type::SMALL);
    PushBlindSeat(setup.bigBlindSeat, _e_blind_type::BIG);
    // A board is only dealt in its own street.
    PushState(CO_STATE_BET_SECOND);
    P_BCard_INFO board;
    // A board takes no card twice, and would show fewer cards.
    auto& cards = board._list_bCardList;
    // A repeated card is not counted but drawn again. If setup asks for more cards than a board
    // holds, the minimum caps the number, so the loop does not go on looking for cards that have
    // no place.
    while (cards.size() < std::min<size_t>(setup.communityCardCount, CardDefine::_CommunityCardCount)) {
        const uint16_t card = GetRandomCard();
        if (std::ranges::none_of(cards, [card](const auto& dealt) { return dealt._ushort_cardVal == card; }))
            cards.push_back({static_cast<uint8_t>(cards.size()), card});
    }
    Push(board);
}

// Sends the table's size, then its options, then the seats. Blind seats and board are not part of
// it; Open sends those afterwards.
void FakeTable::ResetTable() {
    Push(P_Table_Enter_Start_INFO{.byte_max_seat =
                                      static_cast<uint8_t>(TableCommonFuction::GetSeatCount(setup.ringType)),
                                  .byte_max_player = setup.maxPlayer});
    Push(P_Option_INFO{.si_no = setup.siNumber,
                       ._enum_gameLimitTy = setup.limitType,
                       ._enum_gameOptionTy = setup.gameOptionType,
                       ._long_SBlindChip = setup.smallBlind,
                       ._long_BBlindChip = setup.bigBlind,
                       ._long_AnteChip = setup.ante,
                       ._long_buyinMinChip = setup.minimumBuyin,
                       ._long_buyinMaxChip = setup.maximumBuyin});
    PushSeats();
}

void FakeTable::PushSeats() {
    P_Table_Data_INFO table{.tableState = CO_STATE_START_TIME};
    // Fills seats 0 to seatCount - 1. The player's seat has to lie below seatCount, or no seat in
    // the message is theirs.
    for (uint8_t index = 0; index < setup.seatCount; ++index) {
        const bool isMine = setup.isMyPlayerJoined && index == setup.myPlayerSeat;
        P_Table_Data_INFO::SEAT_DATA seat{.byte_seatIdx = index, .uint_seatState = SD_SITPLAY};
        seat.userData.userNo = UserAt(index);
        seat.userData.userChip = setup.userChip;
        seat.userData.nickName = isMine ? "My Player" : NameAt(index);
        // The other seats go out with an empty card list.
        if (isMine || index == setup.showdownPlayerSeat)
            std::generate_n(std::back_inserter(seat.rPCard._list_cardVal),
                            CardDefine::GetHoleCardCount(setup.limitType), GetRandomCard);
        table.seatDataList.push_back(std::move(seat));
    }
    Push(table);
}

void FakeTable::PushState(uint32_t state) {
    Push(P_Table_State_INFO{._uint_tableState = state});
}

void FakeTable::PushBlindSeat(uint8_t seat, _e_blind_type type) {
    Push(P_Blind_Seat_INFO{._byte_blindType = type, ._byte_seatIdx = seat});
}

void FakeTable::PushTime(P_Time_Data time) {
    Push(P_Time_INFO{._rTD = time});
}

// Fixed to seat 5 whatever setup says: user 6, named Test_5, with 18000 chips.
void FakeTable::SeatInfo() {
    constexpr int8_t kSeat = 5;
    Push(P_Seat_INFO{
        ._byte_seatIdx = kSeat,
        ._uint_curSeatState = SD_SITPLAY,
        ._userData = {.userNo = UserAt(kSeat), .userID = "Test", .nickName = NameAt(kSeat), .userChip = 18000}});
}

void FakeTable::PostBlinds() {
    Push(P_Blind_INFO{.seatIdx = setup.smallBlindSeat, .userChip = setup.smallBlind});
    Push(P_Blind_INFO{.seatIdx = setup.bigBlindSeat, .userChip = setup.bigBlind});
}

void FakeTable::StageNumber() {
    Push(P_Stage_Number_INFO{._byte_stageNoTy = setup.stageType, ._long_stageNo = 123456789});
}

void FakeTable::DealerButton() {
    Push(P_Dealer_Seat_INFO{._byte_dealerSeatIdx = setup.buttonSeat});
}

void FakeTable::ReseveButton() {
    // The 3 sets the two lowest flag bits; 0 leaves every flag clear.
    Push(P_Select_Reserve_INFO{.revBtnFlags = setup.reserveFold ? 3u : 0u});
}

void FakeTable::SelectAction() {
    Push(P_Select_CMD{._byte_seatIdx = setup.myPlayerSeat,
                      ._long_userChip = setup.userChip,
                      ._long_betPotChip = setup.betPotChip,
                      ._long_halfBetPotChip = setup.halfBetPotChip,
                      ._rSelect = setup.prompt});
}

void FakeTable::TimeBank() {
    // The moment from which TimeBank2 measures.
    _timerStart = Clock::Time();
    PushTime(setup.timer);
}

// Call TimeBank first, which sets the start. With a count of 20 and 7.9 passed, the cast cuts to 7
// and 13 are left. After 25 the clamp gives 0, where -5 would otherwise wrap to 65531 in a
// uint16_t.
void FakeTable::TimeBank2() {
    P_Time_Data rest = setup.timer;
    const int passed = static_cast<int>(Clock::Time() - _timerStart);
    rest._ushort_timeCount = static_cast<uint16_t>(std::max(0, rest._ushort_timeCount - passed));
    PushTime(rest);
}

// Uses its own time instead of setup.timer and leaves TimeBank's start alone, as does
// DisconnectTest2.
void FakeTable::DisconnectTest1() {
    PushTime({_e_time::turnLockWaitTime, 20, 1});
}

void FakeTable::DisconnectTest2() {
    PushTime({_e_time::turnWaitTime, 10, 1});
}

void FakeTable::HandResult() {
    Push(P_CardHand_INFO{._rCardHand = {._uint_handResultHi = CX_PKHAND_STRAIGHT}});
}

void FakeTable::TableChipInfo() {
    // Total, pot count and list agree with each other: one pot that holds all 10000.
    Push(P_ChipTable_INFO{._rPot = {._long_totalPot = 10000, ._byte_potCount = 1, ._list_curPot = {10000}}});
}

void FakeTable::Result() {
    Push(P_Result_INFO{});
}

void FakeTable::Sitout() {
    // The message says playing where setup says sitting out, hence the negation.
    Push(P_Sit_Play_INFO{._isPlay = !setup.sitout, ._seatIdx = setup.sitoutSeat});
}

void FakeTable::TournamentNotice() {
    Push(P_TGM_Notice_NOTI{._code = setup.noticeType});
}

void FakeTable::TournamentLevel() {
    Push(P_TGM_Level_NOTI{._levelInfo = {._curLevel = 1,
                                         ._curSB = 100,
                                         ._curBB = 200,
                                         ._curAnte = 10,
                                         ._curInterval = 180,
                                         ._nextLevel = 2,
                                         ._nextSB = 200,
                                         ._nextBB = 400,
                                         ._nextAnte = 20,
                                         ._nextInterval = 180}});
}

void FakeTable::TournamentResult() {
    Push(P_TGM_Reward_NOTI{.tournament_name = QString("Test Tournament"),
                           .rank = 1,
                           .club_no = 1,
                           .first_type = _e_currency::vt_chip,
                           .first_amount = 10,
                           .first_name = QString("Club Chips"),
                           .second_type = _e_currency::ticket,
                           .second_amount = 10,
                           .second_name = QString("티켓")});
}

void FakeTable::ClubGameResultOfTen() {
    P_Club_Game_Result_INFO result{.aii_profit = 1000};
    // Ten rows, named 0 to 9; the last one holds 90 and 9100.
    for (int i = 0; i < 10; ++i)
        result.resultList.push_back({QString::number(i), 10 * i, 10000 - 100 * i});
    Push(result);
}

void FakeTable::ClubGameResult() {
    P_Club_Game_Result_INFO result{.aii_profit = 10};
    // The bound is inclusive, so there are eleven rows. Even rows win and odd rows lose: row 2
    // holds 2000 and 2000, row 3 holds 3000 and -3000, and row 0 is zero in both.
    for (int i = 0; i <= 10; ++i)
        result.resultList.push_back({NameAt(i), 1000 * i, i % 2 == 0 ? 1000 * i : -1000 * i});
    Push(result);
}
