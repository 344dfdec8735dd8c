#pragma once

#include "boot/DataManager.h"
#include "protocol/table/GameFeatureMessages.h"
#include "table/core/view/GameTable.h"

#include <QDateTime>

class CardDealingController;
class ChipsController;
class NHPLOInputController;
class NHPLOResultFXController;
class PlayerHoleCards;
class TounamentRankingButton;
class TournamentBreakTimePopup;

// A No-limit Hold'em or Pot-limit Omaha table (ui/Table/NHPLOGameTable.qml). It finds its four controllers in its
// template, and itself shows the texts on the felt, the tournament buttons and a hand that is run several times.
class NHPLOGameTable final : public GameTable {
public:
    void Initialize(const std::shared_ptr<TableInfo>& tableInfo) override;
    bool IsAction() const override;
    void Clear() override;
    void Reset() override;
    void RefreshCardImage() override;
    bool CloseControlsOnBack() override;
    bool IsInteracting() const override;

    CardDealingController* GetCardDealingController() const { return _cardDealingController; }
    ChipsController* GetChipsController() const { return _chipsController; }
    NHPLOInputController* GetNHPLOInputController() const { return _inputController; }
    NHPLOResultFXController* GetNHPLOResultFXController() const { return _resultFXController; }
    TounamentRankingButton* GetTounamentButton() const { return _tounamentButton; }

    // The game, blinds and rules on the felt. At a tournament table it also shows the countdown to the next level.
    void DisplayInfo(const TableInfo& table);
    void SetTableImage(const TableInfo& table);
    // Empties the pot, info and countdown lines.
    void ResetTableInfo();
    // A pot of 0 hides the line. Reset cancels a display that is still to come.
    void DisplayMainPotText(int64_t pot, DataManager::MoneyType moneyType, double delay = 0);
    void DisplayResultHand(bool show, const QString& text);

    void ShowTounamentButton(bool show);
    void ShowAddOnButton(bool show) { _goAddOnButton.SetActive(show); }
    void ShowSNGRegisterButton(bool show) { _goRegisterButton.SetActive(show); }
    // A seated player sees it only while the table's offer allows a rebuy with that stack.
    void ShowRebuyButton(bool show);
    void ProcessTourneyAddonButton(const TableInfo& table);
    void ProcessTournamentMyPlayEnd();
    void ProcessTournamentEnd(TableInfo& table);
    void UpdateTounamentRanking(const TableInfo& table);
    // Counts down a break that began at `startTime`, on the frame clock.
    void ShowBreakTimePopup(double startTime, int32_t seconds);

    // Deals and pays each board in turn, holding the sequencer until the last one is paid.
    void ProcessRunItMulti(const P_RIT_Result_INFO& info);
    // Drops the effects of a hand that are playing or waiting, the runs included. A snapshot keeps the notices of a
    // final table or a move, which outlast the hand; leaving the table drops those too.
    void StopPlayback(bool keepTournamentNotices);
    void ShowWinProb(const P_RIT_Result_INFO::WinProb& entry, double delay);
    void HideWinProb();
    // Lights the cards that make a hand and greys the rest. `handPositions` count the hole cards, then the board;
    // without a showdown all cards are lit, but for a folded hand.
    void ShowSelectEffect(_e_game_limit limit, PlayerHoleCards* holeCards, const std::vector<uint8_t>& handPositions,
                          DataManager::RunItTwiceBoard board, bool isShowdown, bool isFolded);

    // For the action panel's buttons.
    void OnClickRabbitHunting();
    void OnClickIngameShopButton();
    void OnClickLiveEvent();
    void OnClickRakeRace();

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    void BuildSeats(const TableInfo& table);
    Routine DoBlindsUpCountdown(int64_t levelSeconds, QDateTime announced);
    // False once there is nothing more to count.
    bool ShowBlindsUpTime(int64_t levelSeconds, double elapsed);

    void OnClickTounamentButton();
    void OnClickRebuyButton();
    void OnClickAddOnButton();
    void OnClickSNGRegisterButton();

    Routine DoRunItMulti(P_RIT_Result_INFO info);
    Routine DoDealRun(P_RIT_Result_INFO::HAND_DATA run, DataManager::RunItTwiceBoard board);
    void PayRun(const P_RIT_Result_INFO::HAND_DATA& run, DataManager::RunItTwiceBoard board);
    void EndRunItMulti(const P_RIT_Result_INFO& info);

    UI_FIELD(Label, _textInfo);
    UI_FIELD(Label, _textBlindsUpTimeInfo);
    UI_FIELD(Label, _textMainPot);
    UI_FIELD(Label, _textHands);
    UI_FIELD(Button, _goRebuyButton);
    UI_FIELD(Button, _goAddOnButton);
    UI_FIELD(Button, _goRegisterButton);
    UI_FIELD(Node, _transformFoldCardDest);

    Weak<CardDealingController> _cardDealingController;
    Weak<ChipsController> _chipsController;
    Weak<TounamentRankingButton> _tounamentButton;
    Weak<TournamentBreakTimePopup> _breakPopup;
    Weak<NHPLOInputController> _inputController;
    Weak<NHPLOResultFXController> _resultFXController;
    RoutineHandle _blindsUpCountdown;
    RoutineHandle _runItMulti;
};
