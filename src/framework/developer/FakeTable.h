#pragma once

#include "boot/DataManager.h"
#include "net/zq_network/pk_encoder.h"
#include "protocol/table/PlayMessages.h"
#include "protocol/tournament/TournamentEnums.h"

// Plays the game server of a made-up Hold'em table. Each operation queues its messages as if they had come through
// the tunnel of slot 0, which no real table uses. Amounts are in hundredths.
class FakeTable {
public:
    static constexpr int kSlot = 0;

    struct Setup {
        bool autoTest = false; // walks through the states of a hand after the set-up
        DataManager::SeatRingType ringType = DataManager::SeatRingType::SixMax;
        _e_si_no siNumber = _e_si_no::HO_NORMAL;
        _e_game_limit limitType = _e_game_limit::no_limit;
        _e_game_option gameOptionType = _e_game_option::normal;
        uint32_t tableState = CO_STATE_START_TIME;
        uint8_t seatCount = 6;
        uint8_t maxPlayer = 6;
        int64_t smallBlind = 100, bigBlind = 200, ante = 10;
        int64_t minimumBuyin = 4000, maximumBuyin = 20000;
        uint8_t myPlayerSeat = 1;
        bool isMyPlayerJoined = true;
        uint8_t showdownPlayerSeat = 2;
        uint8_t communityCardCount = 3;
        uint8_t smallBlindSeat = 0, bigBlindSeat = 0, buttonSeat = 0;
        bool sitout = true;
        int8_t sitoutSeat = 0;
        e_notice_type noticeType = e_notice_type::in_the_money; // a move would wait for a table that never comes
        P_Time_Data timer{_e_time::turnWaitTime, 15, 1};
        P_Stage_Number_INFO::StageNo_t stageType = P_Stage_Number_INFO::StageNo_t::StageNo_HandStart;
        bool reserveFold = false;
        int64_t userChip = 20000, betPotChip = 20000, halfBetPotChip = 10000;
        P_Select prompt{CO_BTN_FOLD | CO_BTN_CALL | CO_BTN_RAISE, 1000, 2000, 4000};
    } setup;

    // Everything up to the flop.
    void Open();
    void ResetTable();
    void PushState(uint32_t state);

    void TableState() { PushState(setup.tableState); }
    void SeatInfo();
    void PostBlinds();
    void StageNumber();
    void DealerButton();
    void ReseveButton();
    void SelectAction();
    void TimeBank();
    // The rest of the time that TimeBank gave.
    void TimeBank2();
    void DisconnectTest1();
    void DisconnectTest2();
    void HandResult();
    void TableChipInfo();
    void Result();
    void Sitout();
    void TournamentNotice();
    void TournamentLevel();
    void TournamentResult();
    void ClubGameResultOfTen();
    void ClubGameResult();

private:
    static void Push(MessageView message);
    static uint16_t GetRandomCard();
    void PushSeats();
    void PushBlindSeat(uint8_t seat, _e_blind_type type);
    void PushTime(P_Time_Data time);

    double _timerStart = 0;
};
