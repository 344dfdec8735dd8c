#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/PlayMessages.h"
#include "table/actions/betting/BettingControls.h"
#include "table/actions/panel/ActionControls.h"
#include "table/actions/panel/ReserveControls.h"

#include <optional>

class NHPLOGameTable;

// Betting is the action row with the bet sizing over it.
enum class InputController : int32_t { None, Action, Betting, Reserve };

// Where the player acts at a Hold'em or Omaha table (ui/Table/actions/InputPanel.qml): the action row, the bet sizing
// or the pre-selection boxes, and the table's stand-alone buttons. The server decides what is legal.
//
// A turn's prompt arrives ahead of the playback. BeginTurn keeps it, and the sequencer calls ShowTurn when the table
// has caught up; by then the turn may be over, and nothing shows.
class NHPLOInputController final : public Behaviour {
public:
    using ChangeType_t = P_Change_User_Option_REQ::ChangeType_t;

    ReserveControls* GetReserveControls() const { return _reserveControls; }

    void SetControls(InputController type);
    // The back key closes the bet keypad or sizing panel first. False when neither was open.
    bool IsBetting() const { return _controlType == InputController::Betting; }
    bool CloseBettingOnBack() {
        BettingControls* betting = _controlType == InputController::Betting ? Betting() : nullptr;
        return betting && betting->CloseOnBack();
    }
    InputController GetInputController() const { return _controlType; }
    // For a new hand.
    void Reset();
    // Unticks and hides the boxes.
    void DropPreselection();

    // True when a ticked box has answered the prompt.
    bool BeginTurn(const P_Select_CMD& prompt);
    void ShowTurn();
    // The server has refused the action: the player may choose again.
    void ReopenTurn();
    void EndTurn();
    bool IsMyTurn() const { return _prompt.has_value(); }
    // "Show Cards" and "Don't Show".
    void OfferShowCards();

    // Shows the come-back button in place of everything else, or takes it away.
    void SetSitout(bool sitout);
    // Stays hidden for a tournament player without chips.
    void ShowComebackButton(bool show);
    void ShowWaitForBBButton(bool show, bool check);
    // The two options follow the server's answer, not the tap.
    void SetToggle(ChangeType_t option, bool on);
    bool IsCheckedSitout() const { return _toggleSitout.IsOn(); }
    bool IsCheckedWaitForBB() const { return _toggleWaitForBB.IsOn(); }

    void ShowRabbitHuntingButton(bool show) { _buttonRabbitHunting.SetActive(show); }
    void ShowShowCardButton(bool show) { _buttonShowCard.SetActive(show); }
    void ShowLiveEventButton(bool show) { _buttonLiveEvent.SetActive(show); }
    void ShowRakeRaceButton(bool show) { _buttonRakeRace.SetActive(show); }

    // For the panel's own parts.
    // The panel stays as it is until the server accepts.
    void SendActionSelect(_e_bet_action kind, _e_select_flag action, int64_t betChip) const;
    void ShowBettingControll(_e_select_flag action, const Node& opener);
    // Ends the offer to show cards. Nothing is sent: the server's rules decide what is shown.
    void Muck();
    // This table is in front, with nothing over it.
    bool TakesKeys() const;

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // The table that holds the panel, found once: the panel asks on every frame.
    NHPLOGameTable* View() const;
    // The sizing controls, made the first time that they are needed.
    BettingControls* Betting();
    void ShowActions(const P_Select_CMD& prompt);
    void RequestOption(ChangeType_t option, bool on) const;
    void RequestSitout(bool sitout) const;
    void OnValueChangeSitout(bool on);
    void OnClickComeback();
    void OnClickShowCard();

    mutable Weak<NHPLOGameTable> _view;
    UI_FIELD(ActionControls, _actionControls);
    UI_FIELD(Node, _bettingPart);
    // Made on first use, by Betting().
    BettingControls* _bettingControls = nullptr;
    UI_FIELD(ReserveControls, _reserveControls);
    UI_FIELD(Toggle, _toggleWaitForBB);
    UI_FIELD(Toggle, _toggleSitout);
    UI_FIELD(Button, _buttonWaitForBB);
    UI_FIELD(Button, _buttonSitout);
    UI_FIELD(Button, _buttonComeback);
    UI_FIELD(Button, _buttonRabbitHunting);
    UI_FIELD(Button, _buttonShowCard);
    UI_FIELD(Button, _buttonShop);
    UI_FIELD(Button, _buttonLiveEvent);
    UI_FIELD(Button, _buttonRakeRace);

    InputController _controlType = InputController::None;
    std::optional<P_Select_CMD> _prompt; // while it is the player's turn
    bool _isAnsweredAhead = false;       // by a ticked box
    bool _isPlayShowCard = false;
};
