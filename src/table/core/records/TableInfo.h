#pragma once

#include "boot/DataManager.h"
#include "engine/Owner.h"
#include "protocol/table/GameFeatureMessages.h"
#include "protocol/table/PlayMessages.h"
#include "protocol/tournament/TournamentTableMessages.h"
#include "table/core/records/SeatInfo.h"

#include <QDateTime>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class GameTable;

// All that the client knows about one open table. TableInfoManager owns it, and a lost link drops it under a live
// view: keep it in a weak_ptr. Amounts are in the unit of moneyType. Lookups that find nothing give null.
class TableInfo {
public:
    static constexpr int kBoardCount = DataManager::MAX_RUN_IT_MUTIPLE_TIME;

    // The occupied seats, in the order they were added.
    const std::vector<std::shared_ptr<SeatInfo>>& GetSeatInfoList() const { return _seatInfoList; }
    int GetPlayerCount() const { return static_cast<int>(_seatInfoList.size()); }
    std::shared_ptr<SeatInfo> GetMySeatInfo() const;
    bool IsMyPlayerInTable() const { return GetMySeatInfo() != nullptr; }
    std::shared_ptr<SeatInfo> GetSeatInfoByRealSeatIndex(int realSeatIndex) const;
    std::shared_ptr<SeatInfo> GetSeatInfoDisplaySeatIndex(int displaySeatIndex) const;
    std::shared_ptr<UserInfo> GetUserInfo(int64_t userNumber) const;
    // Replaces a record of the same real seat. A seat that the ring does not have is logged and left out.
    void AddSeatInfo(std::shared_ptr<SeatInfo> seatInfo);
    void RemoveSeatInfo(int displaySeatIndex);
    bool IsFull(DataManager::SeatRingType ring) const;
    // Whether the ring has a seat of that index, real or on display.
    bool HasSeat(int seatIndex) const;

    // Rotation of the ring, by an offset of at most its seat count either way.
    int GetShiftSeat(int offset, int seatIndex) const;
    void ShiftSeat(int offset);
    void RestoreSeat();

    // Null for a board that does not exist.
    const std::vector<Card>* GetCommunityCards(int boardIndex) const;
    // A sixth card, or one that is already on that board, is ignored.
    void AddCommunityCards(int boardIndex, const Card& card);
    void ClearCommunityCards();

    bool IsPostSeat(int displaySeatIndex) const;
    void RemoveAIISeatList(int seatIndex);

    // Distinct hands in ascending order, the latest GameConfig::handHistoryMaxCount of them.
    const std::vector<P_Hnd_Hst_Data>& GetHandHistoryList() const { return _handHstList; }
    void AddHandHistoryList(const P_Hnd_Hst_Data& record);

    bool IsHandPlaying() const;
    bool IsOpenFace() const { return gameType == _e_game_limit::normal; }
    // Played on red felt: a big blind from 2,000 gold, or progressive fantasy land.
    bool IsHighStakes() const;
    bool IsClubHomeRingGame() const;
    // Negative once expired.
    int64_t GetClubGameRemainSeconds() const;

    // Answers the prompt in buyinInfo: declines it for want of money, buys in at Open-face Chinese, or asks the player.
    void ShowBuyInPopup();
    bool IsReserveBuyIn() const { return buyinInfo.has_value(); }

    // Forgets the hand; the players stay.
    void Reset();
    void ResetSeatInfo();
    void ResetHoldemOmahaInfo();
    void ResetBettingInfo();
    void ResetOFCSeatCardInfo();
    // Drops every seat.
    void Clear();

    // The table's slot, from 1, is also the key of its tunnel, its commands and its view.
    int64_t gcKey = 0;
    int index = 0;
    uint32_t number = 0; // the server's
    QString name;
    _e_si_no siNumber{};
    _e_game_limit gameType{};
    _e_game_option gameOptionType{};
    DataManager::MoneyType moneyType = DataManager::MoneyType::Gold;
    DataManager::SeatRingType ringType = DataManager::SeatRingType::HeadsUp;
    DataManager::BettingType bettingType = DataManager::BettingType::None;
    int maxPlayer = 0;
    int64_t minimumBuyin = 0;
    int64_t maximumBuyin = 0;
    int64_t smallBlind = 0;
    int64_t bigBlind = 0;
    int64_t ante = 0;
    bool isReconnect = false;
    bool enterDelayCheck = false; // no hand has started, nor a turn been timed in a table window, since the entry
    Weak<GameTable> gameTable;
    std::optional<P_Buyin_CMD> buyinInfo;

    // The hand.
    int64_t handNumber = 0;
    uint32_t state = 0;             // _e_table_state_t
    int dealerButtonSeatIndex = -1; // a real seat; -1 between hands
    int smallBlindSeatIndex = 0;    // these three are display positions
    int bigBlindSeatIndex = 0;
    std::vector<int> postSeatIndexList;
    int64_t totalPot = 0;
    int64_t totalDeadBlind = 0;
    std::vector<int64_t> sidePot;
    bool isShowdown = false;
    bool exitNextRound = false;
    P_RIT_Result_INFO ritResultInfo;
    std::vector<int8_t> aiiSeatList; // real seats that are still choosing insurance
    P_AII_Propose_CMD aiiProposeInfo;

    // Tournaments.
    _e_tour_type tourType{};
    _e_state tourState{};
    int32_t tournamentIndex = 0; // 0 at a ring table
    bool tournamentStart = false;
    bool tournamentEnd = false;
    bool tournamentMyPlayEnd = false;
    bool tournamentPlayInTheMoneyEffect = false;
    bool finalTable = false;
    bool handForHand = false;
    int32_t tournamentRank = 0;
    int32_t tournamentTotalEntry = 0;
    int32_t tournamentRemainingPlayers = 0;
    QDateTime tounamentStartTime;
    QDateTime tounamentEndTime;
    QDateTime tournamentBlindCountingStartTime; // when this level was announced
    int32_t currentLevel = 0;
    int64_t currentBlindsTime = 0; // seconds left in the level when it was announced
    int64_t blindsTime = 0;
    int32_t nextLevel = 0;
    int64_t nextBlindsTime = 0;
    int64_t nextSmallBlind = 0;
    int64_t nextBigBlind = 0;
    int64_t nextAnte = 0;
    bool isNextBreakTime = false;
    bool breakTime = false;
    double breakStartTime = 0; // on the frame clock
    int32_t breakTimeSeconds = 0;
    bool useRebuy = false;
    bool useAddOn = false;
    _e_mtt_rebuy_type rebuyType{};
    _e_mtt_addon_type addOnType{};
    std::optional<P_TGM_Rebuy_CMD> rebuyCmd; // the last offer
    int64_t buyin = 0;
    int64_t fee = 0;
    bool doublebuyin = false;
    int64_t startChips = 0;
    int64_t prizeGuarantee = 0;

    // Open-face Chinese.
    int64_t stake = 0;
    bool isFantasyLand = false;
    bool isMyFantasyLand = false;

    // Clubs.
    int32_t unionNumber = 0;
    int32_t clubNumber = 0; // the host; 0 at a public table
    int32_t myClubNumber = 0;
    int32_t autoStartPlayerCount = 0;
    bool isClubGameStarted = false;
    QDateTime clubGameExpireTime; // invalid while unset
    int32_t ratholingTime = 0;    // seconds
    int32_t callTime = 0;         // seconds; 0 where the rule is off
    bool isAuthorizedBuyin = false;
    uint8_t autoExtensionRemainCnt = 0;
    uint8_t autoCopyRemainCnt = 0;
    bool isGPSRestriction = false;
    bool isIPRestriction = false;

private:
    std::vector<std::shared_ptr<SeatInfo>> _seatInfoList;
    int _ringOffset = 0; // of the last ShiftSeat
    std::array<std::vector<Card>, kBoardCount> _communityCards;
    std::vector<P_Hnd_Hst_Data> _handHstList;
};
