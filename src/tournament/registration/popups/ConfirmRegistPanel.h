/*
 * Declares a panel that is filled through one of two UpdateInfo overloads, one for a lobby row and
 * one for a club row with its club number. The row, the price and the choices made on the toggles
 * stay in members, and IsClub and IsTicketOnly work their answers out from those members on each
 * call. Code that changes a row or the buy-in type therefore changes these answers at once, with
 * no second flag to keep in step.
 */
#pragma once

// The registration step of the confirm popup: what the entry costs, what pays it (gold, club chips or a ticket),
// single or double entry, and the request. It opens with its toggles off and without its OK button; the balance and
// the ticket check decide when OK shows.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "protocol/club/ClubGameMessages.h"
#include "protocol/tournament/TournamentRecords.h"
#include "tournament/registration/popups/EntryPrice.h"

#include <optional>

class JQVariant;

class Confirm_RegistPanel final : public Behaviour {
public:
    void UpdateInfo(const _s_list_info& info, bool isReEntry);
    void UpdateInfo(int32_t clubNumber, const _s_club_list_info& info, bool isReEntry);
    int32_t GetTourStartTime() const;

private:
    void Awake() override;
    void OnDisable() override;

    void Reset();
    void ShowPrice(int entries);
    void ShowStartChips(int entries);
    void ShowReEntryCount();
    void CheckBalance(int64_t balance);
    void SendTicketCheck();
    void slot_OnGetBuyInTicket(const JQVariant& bag);
    void OnValueChangeDoubleBuyin(bool on);
    void OnValueChangeTicket(bool on);
    void OnClickRegister();
    void OnClickCancel();
    int64_t Balance() const;
    // The lobby row wins: with both rows held the answer is false. With neither it is false too,
    // so a false answer alone does not prove that _info may be read.
    bool IsClub() const { return !_info && _listitem; }
    // _buyin_type starts as all, so this stays false until the type has been set to ticket.
    bool IsTicketOnly() const { return _buyin_type == _e_buyin_type::ticket; }
    DataManager::MoneyType MoneyType() const;
    static void ClosePopup();

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textBuyinFee);
    UI_FIELD(Label, _textAvailabelChip);
    UI_FIELD(Label, _textBalanceTitle);
    UI_FIELD(Label, _textBuyinChip);
    UI_FIELD(Label, _textStartChip);
    UI_FIELD(Node, _goGoldBuyin);
    UI_FIELD(Node, _goTicketBuyin);
    UI_FIELD(Node, _goReEntryCount);
    UI_FIELD(Label, _textBuyIn);
    UI_FIELD(Label, _textReEntryBuyin);
    UI_FIELD(Toggle, _toggleDoubleRebuy);
    UI_FIELD(Toggle, _toggleUseTicket);
    UI_FIELD(Image, _imageCurrency);
    UI_FIELD(Image, _imageBuyinCurrency);
    UI_FIELD(Image, _imageStartChip);
    UI_FIELD(Node, _goDoubleBuyin);
    UI_FIELD(Label, _textDoubleBuyin);
    UI_FIELD(Node, _goTicket);
    UI_FIELD(Node, _goDontHaveTicket);
    UI_FIELD(Label, _textNoTicket);
    UI_FIELD(Node, _goBubbleProtection);
    UI_FIELD(TouchArea, _goBubbleBtn);
    UI_FIELD(Node, _goBubbleTootip);
    UI_FIELD(Button, _goOKButton);
    UI_FIELD(Button, _buttonCancel);

    std::optional<_s_list_info> _info;
    std::optional<_s_club_list_info> _listitem;
    _e_si_no _si_number{};
    int32_t _gs_number = 0;
    int32_t _tournament_id = 0;
    int32_t _table_number = 0;
    int32_t _myClubNumber = 0;
    bool _isReEntry = false;
    EntryPrice _price;
    int64_t _startingChip = 0;
    _e_buyin_type _buyin_type = _e_buyin_type::all;
    bool _isDoubleBuyin = false;
    bool _isHaveTicket = false;
    bool _isListening = false;
};
