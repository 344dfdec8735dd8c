/*
 * Carries three exchanges that interrupt or time play at a table. For running it multiple times,
 * one seat is asked to propose, another to confirm, and the result lists every run. For insurance,
 * each pot is offered, answered and paid separately, with potIdx linking the steps. Call time is
 * started by a request and then reported as remaining seconds per seat. In the first two, a CMD
 * opens a timed decision, a REQ answers it, a RES returns the error code, and an INFO reports the
 * choice.
 */
#pragma once

// Running it multiple times (RIT), all-in insurance (AII) and call time at a Hold'em or Omaha table. A Prob10k is a
// chance in hundredths of a percent; times are in seconds.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/ids/gcs_game.h"
#include "protocol/table/TableRecords.h"

// --- Run it multiple times

struct P_RIT_PROPOSE_CMD : Message<gcs_game::RIT_PROPOSE_CMD> {
    int8_t proposeSeatIdx{};
    // Hundredths of a percent, so 2550 is 25.50% and 10000 is certainty. Divide by 100 to show a
    // percentage.
    uint16_t proposeProb10k{};
    int8_t confirmSeatIdx{};
    uint16_t confirmProb10k{};
    uint16_t timeCount{}; // seconds to answer
    // The price of one extension in jewels, which are whole units; addTimeCount is the number of
    // seconds it buys.
    int32_t jewelForAddTime{};
    uint16_t addTimeCount{};
    WIRE_FIELDS(proposeSeatIdx, proposeProb10k, confirmSeatIdx, confirmProb10k, timeCount, jewelForAddTime,
                addTimeCount)
};

struct P_RIT_PROPOSE_REQ : Message<gcs_game::RIT_PROPOSE_REQ> {
    // The number of runs is chosen by the proposer; the confirming seat can only accept or decline
    // it.
    _e_rit ritTy{};
    WIRE_FIELDS(ritTy)
};

struct P_RIT_PROPOSE_RES : Message<gcs_game::RIT_PROPOSE_RES> {
    _e_gcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_RIT_PROPOSE_INFO : Message<gcs_game::RIT_PROPOSE_INFO> {
    int8_t proposeSeatIdx{};
    int8_t confirmSeatIdx{};
    _e_rit ritTy{};
    WIRE_FIELDS(proposeSeatIdx, confirmSeatIdx, ritTy)
};

// Repeats the seats and chances of the proposal command and adds the proposed ritTy, so the prompt
// can be drawn from this message alone. It has no price for extra time, unlike P_RIT_PROPOSE_CMD.
struct P_RIT_CONFIRM_CMD : Message<gcs_game::RIT_CONFIRM_CMD> {
    int8_t proposeSeatIdx{};
    uint16_t proposeProb10k{};
    int8_t confirmSeatIdx{};
    uint16_t confirmProb10k{};
    uint16_t timeCount{}; // seconds to answer
    _e_rit ritTy{};
    WIRE_FIELDS(proposeSeatIdx, proposeProb10k, confirmSeatIdx, confirmProb10k, timeCount, ritTy)
};

struct P_RIT_CONFIRM_REQ : Message<gcs_game::RIT_CONFIRM_REQ> {
    bool isAccept{};
    WIRE_FIELDS(isAccept)
};

struct P_RIT_CONFIRM_RES : Message<gcs_game::RIT_CONFIRM_RES> {
    _e_gcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

struct P_RIT_CONFIRM_INFO : Message<gcs_game::RIT_CONFIRM_INFO> {
    int8_t proposeSeatIdx{};
    int8_t confirmSeatIdx{};
    // The INFO has no accept flag of its own, so the outcome has to be read from ritTy.
    _e_rit ritTy{};
    WIRE_FIELDS(proposeSeatIdx, confirmSeatIdx, ritTy)
};

struct P_RIT_Buy_Add_Time_REQ : Message<gcs_game::RIT_Buy_Add_Time_REQ> {
    // The player's jewel balance as the client knows it, not the price of the extension.
    int64_t curJewel{};
    WIRE_FIELDS(curJewel)
};

struct P_RIT_Buy_Add_Time_RES : Message<gcs_game::RIT_Buy_Add_Time_RES> {
    _e_gcs_err_t errCd{};
    // The amount taken, to be subtracted from the balance; it is not the new balance.
    int64_t decreaseJewel{};
    uint16_t addTimeCount{};
    // The time left on the decision, which the countdown should be set to; addTimeCount is only
    // the extension.
    uint16_t remainTimeCount{};
    WIRE_FIELDS(errCd, decreaseJewel, addTimeCount, remainTimeCount)
};

struct P_RIT_Result_INFO : Message<gcs_game::RIT_Result_INFO> {
    // Chips per seat for the whole message, whereas RESULT_DATA holds what a seat gets back in a
    // single run.
    struct UserData {
        int8_t seatIdx{};
        int64_t userChip{};
        WIRE_FIELDS(seatIdx, userChip)
    };

    struct RESULT_DATA {
        int8_t seatIdx{};
        int64_t returnHiChip{};
        P_CardHand rCardHand;
        WIRE_FIELDS(seatIdx, returnHiChip, rCardHand)
    };

    // Pairs a board position with a card, so a run can list just the cards it adds, and the
    // position tells where each one goes.
    struct ADD_BCARD {
        uint8_t _byte_posNum{};
        uint16_t _ushort_cardVal{};
        WIRE_FIELDS(_byte_posNum, _ushort_cardVal)
    };

    // One step of the changing chances: bcardCnt identifies the step, and the list holds one
    // chance per seat, again with 10000 as 100%.
    struct WinProb {
        struct UserWinProb {
            int8_t seatIdx{};
            uint16_t winProb10k{};
            WIRE_FIELDS(seatIdx, winProb10k)
        };

        uint8_t bcardCnt{};
        std::vector<UserWinProb> userWinProbList;
        WIRE_FIELDS(bcardCnt, userWinProbList)
    };

    struct HAND_DATA {
        int64_t mainPotChip{};
        // With two runs, handDataList has two entries and a seat may appear in the resultList of
        // both, so its returns have to be added up over the runs.
        std::vector<RESULT_DATA> resultList;
        std::vector<ADD_BCARD> bCardList;
        std::vector<WinProb> winProbList;
        WIRE_FIELDS(mainPotChip, resultList, bCardList, winProbList)
    };

    std::vector<UserData> userDataList;
    std::vector<HAND_DATA> handDataList; // one for each run
    WIRE_FIELDS(userDataList, handDataList)
};

// --- All-in insurance

struct P_AII_Propose_CMD : Message<gcs_game::AII_Propose_CMD> {
    // The offer for one pot. A player in several pots gets several of these in one command, all
    // under the same timeCount.
    struct InsuranceData {
        struct OtherData {
            int8_t seatIdx{};
            uint16_t winProb10k{};
            uint8_t outsCnt{};
            WIRE_FIELDS(seatIdx, winProb10k, outsCnt)
        };

        uint8_t potIdx{};
        int64_t potChip{};
        // An amount despite its name, so it is compared directly with the premium in
        // P_AII_Propose_REQ, with no percentage to apply.
        int64_t maxPercentPremium{}; // the largest premium allowed, in chips
        int64_t investmentChip{};
        uint16_t winProb10k{};
        int64_t mandatoryPremium{};
        std::vector<OtherData> otherDataList;
        // Cards that would lose the pot are kept apart from those that would split it. A card to
        // exclude is named by the same 16-bit value in excludeCardValList.
        std::vector<uint16_t> outsLoseCardList;
        std::vector<uint16_t> outsChopCardList;
        WIRE_FIELDS(potIdx, potChip, maxPercentPremium, investmentChip, winProb10k, mandatoryPremium, otherDataList,
                    outsLoseCardList, outsChopCardList)
    };

    std::vector<InsuranceData> insurDataList;
    uint16_t timeCount{}; // seconds to answer
    WIRE_FIELDS(insurDataList, timeCount)
};

struct P_AII_Propose_CMD_INFO : Message<gcs_game::AII_Propose_CMD_INFO> {
    // Only the seats still choosing, without the offers, so the other players can be shown who is
    // being waited for.
    std::vector<int8_t> selectingSeatList;
    WIRE_FIELDS(selectingSeatList)
};

struct P_AII_Propose_REQ : Message<gcs_game::AII_Propose_REQ> {
    // Must repeat the potIdx of the offer being answered. One request covers one pot, so two
    // offers take two requests.
    uint8_t potIdx{};
    bool isBuy{};
    // Has to stay within maxPercentPremium of the same pot; it matters only when isBuy is true.
    int64_t premium{};
    std::vector<uint16_t> excludeCardValList; // outs left uninsured
    WIRE_FIELDS(potIdx, isBuy, premium, excludeCardValList)
};

struct P_AII_Propose_RES : Message<gcs_game::AII_Propose_RES> {
    _e_gcs_err_t errCd{};
    // Returned so that an error can be tied to the right pot when several requests are under way.
    uint8_t potIdx{};
    bool isBuy{};
    WIRE_FIELDS(errCd, potIdx, isBuy)
};

struct P_AII_Propose_INFO : Message<gcs_game::AII_Propose_INFO> {
    int8_t seatIdx{};
    uint8_t potIdx{};
    bool isBuy{};
    int64_t premium{};
    // Separate from premium, which is the amount of this one choice.
    int64_t totalPremium{};
    bool isCompletionSelect{};
    WIRE_FIELDS(seatIdx, potIdx, isBuy, premium, totalPremium, isCompletionSelect)
};

struct P_AII_Payout_INFO : Message<gcs_game::AII_Payout_INFO> {
    struct PayoutsData {
        uint8_t potIdx{};
        int8_t seatIdx{};
        // The change and the resulting stack are both given: set the stack from userChip, because
        // adding changeChip to it again would count the payout twice.
        int64_t changeChip{};
        int64_t userChip{};
        WIRE_FIELDS(potIdx, seatIdx, changeChip, userChip)
    };

    // Applies to every payout in the list, since it stands outside PayoutsData.
    bool isTurnCard{};
    std::vector<PayoutsData> payoutDataList;
    WIRE_FIELDS(isTurnCard, payoutDataList)
};

// Gives totals by pot and names no seat, unlike P_AII_Mandatory_INFO, which gives the seat and its
// mandatory part as well.
struct P_AII_Premium_INFO : Message<gcs_game::AII_Premium_INFO> {
    struct PremiumData {
        uint8_t potIdx{};
        int64_t totalPremium{};
        WIRE_FIELDS(potIdx, totalPremium)
    };

    std::vector<PremiumData> premiumDataList;
    WIRE_FIELDS(premiumDataList)
};

struct P_AII_Mandatory_INFO : Message<gcs_game::AII_Mandatory_INFO> {
    struct MandatoryData {
        uint8_t potIdx{};
        int8_t seat{};
        int64_t mandatoryPremium{};
        int64_t totalPremium{};
        WIRE_FIELDS(potIdx, seat, mandatoryPremium, totalPremium)
    };

    std::vector<MandatoryData> mandatoryDataList;
    WIRE_FIELDS(mandatoryDataList)
};

// --- Call time

struct P_Call_Time_Start_REQ : Message<gcs_game::Call_Time_Start_REQ> {
    uint8_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_Call_Time_Start_RES : Message<gcs_game::Call_Time_Start_RES> {
    _e_gcs_err_t errCd{};
    // Seconds left for the player who asked; the INFO version adds seatIdx because it concerns a
    // seat that must be named.
    uint16_t remainTime{};
    WIRE_FIELDS(errCd, remainTime)
};

struct P_Call_Time_Start_INFO : Message<gcs_game::Call_Time_Start_INFO> {
    int8_t seatIdx{};
    uint16_t remainTime{};
    WIRE_FIELDS(seatIdx, remainTime)
};

struct P_Call_Time_Data_INFO : Message<gcs_game::Call_Time_Data_INFO> {
    struct SeatData {
        int8_t seatIdx{};
        uint16_t remainTime{};
        WIRE_FIELDS(seatIdx, remainTime)
    };

    // The two flags are independent: the player's own call time can be over while that of the
    // listed seats still runs, so neither may be derived from the other.
    bool is_call_time_end{}; // the player's own
    bool isEnd{};            // those in the list
    std::vector<SeatData> seatDataList;
    WIRE_FIELDS(is_call_time_end, isEnd, seatDataList)
};
