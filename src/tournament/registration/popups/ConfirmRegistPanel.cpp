/*
 * Asks the player to confirm a registration from a tournament list, for a public tournament paid
 * in gold or by ticket, or for a club tournament paid in club chips. One of the two UpdateInfo()
 * methods clears the panel through Reset() and fills it from its list entry. OK stays hidden until
 * a balance check, a ticket answer or a toggle shows it. OnClickRegister() then reserves a table
 * slot, sends the request and closes the popup.
 */
#include "tournament/registration/popups/ConfirmRegistPanel.h"

#include "boot/AccountManager.h"
#include "club/core/ClubManager.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "table/core/records/TableCommonFuction.h"
#include "tournament/TournamentManager.h"

REGISTER_BEHAVIOUR(Confirm_RegistPanel);

namespace {

constexpr char kCountFormat[] = "({0}/{1})";

} // namespace

void Confirm_RegistPanel::Awake() {
    _toggleDoubleRebuy.OnChanged(this, &Confirm_RegistPanel::OnValueChangeDoubleBuyin);
    _toggleUseTicket.OnChanged(this, &Confirm_RegistPanel::OnValueChangeTicket);
    _goOKButton.OnClick(this, &Confirm_RegistPanel::OnClickRegister);
    _buttonCancel.OnClick(this, &Confirm_RegistPanel::OnClickCancel);
    _goBubbleBtn.OnDown(this, [this] {
        UIUtil::PlayClick();
        _goBubbleTootip.SetActive(true);
    });
    _goBubbleBtn.OnUp(this, [this] { _goBubbleTootip.SetActive(false); });
}

// The club version of UpdateInfo() doesn't connect the ticket signal, so there may be nothing to
// disconnect.
void Confirm_RegistPanel::OnDisable() {
    if (_isListening)
        SignalManager::Disconnect(stringSignalGetTicketBuyin, this, &Confirm_RegistPanel::slot_OnGetBuyInTicket);
    _isListening = false;
}

// A refreshed popup may show another tournament: nothing of the one before stays.
void Confirm_RegistPanel::Reset() {
    // Both sources are emptied so that at most one is set afterwards; GetTourStartTime() relies on
    // that to find the start of the tournament being shown.
    _info.reset();
    _listitem.reset();
    _isHaveTicket = false;
    _isDoubleBuyin = false;
    _toggleDoubleRebuy.SetOn(false);
    _toggleUseTicket.SetOn(false);
    _toggleUseTicket.SetInteractable(false);
    // The starting state for both kinds of tournament. If the club isn't found or the ticket
    // answer hasn't come, OK simply remains hidden.
    _goOKButton.SetActive(false);
    _goDontHaveTicket.SetActive(false);
    _goBubbleTootip.SetActive(false);
    _textDoubleBuyin.SetActive(false);
    _textNoTicket.SetActive(false);
    _toggleUseTicket.SetActive(false);
}

DataManager::MoneyType Confirm_RegistPanel::MoneyType() const {
    return EntryMoney(IsClub());
}

int64_t Confirm_RegistPanel::Balance() const {
    return EntryBalance(IsClub(), _myClubNumber);
}

// The public road. Where the buy-in type allows a ticket, OK is left to slot_OnGetBuyInTicket(); a
// gold-only tournament is settled here from the balance.
void Confirm_RegistPanel::UpdateInfo(const _s_list_info& info, bool isReEntry) {
    Reset();
    _info = info;
    _si_number = info.si_no;
    _gs_number = info.gs_no;
    // Ticket answers are matched against this number, so it is set before SendTicketCheck() runs.
    _tournament_id = info.tournament_id;
    _table_number = info.table_no;
    // A club number from an earlier showing would otherwise remain and be sent with a public
    // registration.
    _myClubNumber = 0;
    _isReEntry = isReEntry;
    _textTitle.SetTerm(isReEntry ? "re_entry_title" : "common_confirm");
    _textBuyinFee.SetTerm(isReEntry ? "re_entry_fee" : "buyin_pop_info_fee");
    _textBalanceTitle.SetTerm("buyin_your_gold");
    _textAvailabelChip.SetText(GlobalFunction::DisplayChipText(Balance(), MoneyType()));

    _price = {.buyIn = info.buyin, .fee = info.fee};
    _startingChip = info.startchip;
    _textBuyIn.SetTerm("buyin_pop_info_fee");
    _buyin_type = static_cast<_e_buyin_type>(info.buyin_type);
    ShowPrice(1);
    ShowStartChips(1);
    _imageCurrency.SetSprite("gold");
    _imageBuyinCurrency.SetSprite("gold");
    _imageStartChip.SetSprite("chip");

    _isDoubleBuyin = info.d_buyin_yn;
    _goDoubleBuyin.SetActive(_isDoubleBuyin);
    _goBubbleProtection.SetActive(info.is_bubble_protection);

    // The panel can be refreshed while it is open. The flag prevents a second connection, which
    // could have one answer handled twice.
    if (!_isListening)
        SignalManager::Connect(stringSignalGetTicketBuyin, this, &Confirm_RegistPanel::slot_OnGetBuyInTicket);
    _isListening = true;
    _goGoldBuyin.SetActive(true);
    _goTicketBuyin.SetActive(false);

    switch (_buyin_type) {
    case _e_buyin_type::all:
        _toggleUseTicket.SetActive(true);
        // The toggle is visible but locked until the server confirms that there is a ticket to
        // use.
        _toggleUseTicket.SetInteractable(false);
        _textNoTicket.SetActive(false);
        SendTicketCheck();
        break;
    case _e_buyin_type::ticket:
        // The gold and ticket price rows take each other's place; a ticket-only tournament shows
        // the second.
        _goGoldBuyin.SetActive(false);
        _goTicketBuyin.SetActive(true);
        _goTicket.SetActive(false);
        _toggleUseTicket.SetActive(true);
        _toggleUseTicket.SetInteractable(false);
        _textNoTicket.SetActive(false);
        _textBuyIn.SetTerm("common_buyin_small");
        ShowPrice(1);
        SendTicketCheck();
        break;
    case _e_buyin_type::gold:
        _toggleUseTicket.SetActive(false);
        _textNoTicket.SetActive(true);
        _textNoTicket.SetTerm("game_buyin_popup_notaviailble");
        // No ticket question is sent for this type, so no later answer would show OK.
        CheckBalance(Balance());
        break;
    }
    // Has to come after the switch, because it sets the ticket row anew for both entries and
    // re-entries.
    ShowReEntryCount();
}

// The club road treats the buy-in as plain payment in club chips: no ticket check is sent, and the
// balance alone decides at the end whether OK shows.
void Confirm_RegistPanel::UpdateInfo(int32_t clubNumber, const _s_club_list_info& info, bool isReEntry) {
    Reset();
    _listitem = info;
    _si_number = info.si_no;
    _gs_number = info.gs_no;
    _tournament_id = info.tour_no;
    _table_number = info.table_no;
    _myClubNumber = clubNumber;
    _isReEntry = isReEntry;
    // Leaves the panel as Reset() made it, with OK hidden, so an entry for an unknown club can't
    // be confirmed.
    if (!ClubManager::Instance().GetClub(clubNumber))
        return;

    _textTitle.SetTerm(isReEntry ? "re_entry_title" : "common_confirm");
    _textBuyinFee.SetTerm(isReEntry ? "re_entry_fee" : "buyin_pop_info_fee");
    _textBuyIn.SetTerm("buyin_pop_info_fee");
    _textBalanceTitle.SetTerm("buyin_your_club_chips");
    _textAvailabelChip.SetText(GlobalFunction::DisplayChipText(Balance(), MoneyType()));
    _price = {.buyIn = info.buyin, .fee = info.fee};
    _startingChip = info.startchip;
    _buyin_type = _e_buyin_type::gold;
    ShowPrice(1);
    ShowStartChips(1);
    _imageCurrency.SetSprite("club_chip");
    _imageBuyinCurrency.SetSprite("club_chip");
    _imageStartChip.SetSprite("chip");
    _goGoldBuyin.SetActive(true);
    _goTicketBuyin.SetActive(false);
    _goBubbleProtection.SetActive(false);
    _isDoubleBuyin = info.d_buyin_yn;
    _goDoubleBuyin.SetActive(_isDoubleBuyin);
    ShowReEntryCount();
    // ShowReEntryCount() has just shown this row for a first entry. Tickets play no part in a club
    // tournament, so it must be hidden after that call, not before.
    _goTicket.SetActive(false);
    _goOKButton.SetActive(_price.IsCoveredBy(Balance()));
}

// Gives -1 when neither source is set, for instance between Reset() and the next assignment.
int32_t Confirm_RegistPanel::GetTourStartTime() const {
    if (_info)
        return _info->time_start;
    if (_listitem)
        return _listitem->time;
    return -1;
}

void Confirm_RegistPanel::ShowPrice(int entries) {
    if (_price.buyIn == 0)
        _textBuyinChip.SetTerm("Freeroll");
    else
        _textBuyinChip.SetText(_price.Text(entries, MoneyType(), !IsTicketOnly()));
}

void Confirm_RegistPanel::ShowStartChips(int entries) {
    // With 5000 starting chips, a double buy-in reads as 10000.
    _textStartChip.SetText(GlobalFunction::GroupDigits(_startingChip * entries));
}

void Confirm_RegistPanel::ShowReEntryCount() {
    _goReEntryCount.SetActive(_isReEntry);
    // A ticket-only tournament's row shows too, until the ticket check's answer settles it.
    if (!_isReEntry) {
        _goTicket.SetActive(true);
        return;
    }
    const auto* registration = TournamentManager::Instance().GetRegistInfo(_tournament_id);
    // The count shown is the last entry number less one, as the first entry isn't a re-entry:
    // entry 3 with 5 re-entries allowed reads "(2/5)". Without a registration record a dash stands
    // in.
    _textReEntryBuyin.SetText(registration
                                  ? Format(kCountFormat, registration->last_entry_no - 1, registration->re_entry_cnt)
                                  : QString("-"));
    _goTicket.SetActive(false);
}

// Takes the price for one entry and for two in turn. If an entry costs 110 in all, a balance of
// 100 hides OK and the double row, 150 shows OK but hides the double row, and 300 shows OK and
// leaves the double row as it was.
void Confirm_RegistPanel::CheckBalance(int64_t balance) {
    const auto tooLittleForDouble = [this] {
        // The "insufficient" text appears just where the tournament offers a double buy-in;
        // elsewhere there was no such choice to explain.
        if (_isDoubleBuyin) {
            _textDoubleBuyin.SetTerm("game_buyin_popup_insufficient");
            _textDoubleBuyin.SetActive(true);
        }
        _goDoubleBuyin.SetActive(false);
    };
    if (!_price.IsCoveredBy(balance)) {
        tooLittleForDouble();
        _goOKButton.SetActive(false);
    } else if (!_price.IsCoveredBy(balance, 2)) {
        tooLittleForDouble();
        _goOKButton.SetActive(true);
    } else {
        _goOKButton.SetActive(true);
    }
}

void Confirm_RegistPanel::SendTicketCheck() {
    NetworkManager::Instance().lcs_tgm_P_Buyin_Ticket_Check_REQ(_tournament_id, _table_number, 1);
}

void Confirm_RegistPanel::slot_OnGetBuyInTicket(const JQVariant& bag) {
    if (!bag.IsExistKey("result"))
        return;
    // An answer for a tournament that is no longer shown changes nothing.
    if (bag.IsExistKey("tour_no") && bag.Get<int32_t>("tour_no") != _tournament_id)
        return;
    const int64_t balance = Balance();
    _isHaveTicket = bag.Get<int32_t>("result") != 0;
    if (_isHaveTicket) {
        // With a ticket-only tournament the ticket is the whole payment, so OK shows without a
        // look at the balance.
        if (IsTicketOnly()) {
            _goTicket.SetActive(false);
            _goOKButton.SetActive(true);
            return;
        }
        _goTicket.SetActive(true);
        _goDontHaveTicket.SetActive(false);
        _toggleUseTicket.SetActive(true);
        _toggleUseTicket.SetInteractable(true);
        _textNoTicket.SetActive(false);
        // If the balance is too small, OK stays hidden for now even though a ticket is held;
        // switching on the unlocked toggle shows it through OnValueChangeTicket().
        if (_price.IsCoveredBy(balance))
            _goOKButton.SetActive(true);
        return;
    }
    // No ticket means no way to pay here, so the notice takes the row's place and OK is hidden.
    if (IsTicketOnly()) {
        _goTicket.SetActive(false);
        _goDontHaveTicket.SetActive(true);
        _goOKButton.SetActive(false);
        return;
    }
    _goTicket.SetActive(true);
    _toggleUseTicket.SetActive(false);
    _textNoTicket.SetActive(true);
    _textNoTicket.SetTerm("game_buyin_popup_noticket");
    // Without a ticket the entry has to be paid from the balance, which may also rule out the
    // double buy-in.
    CheckBalance(balance);
}

void Confirm_RegistPanel::OnValueChangeDoubleBuyin(bool on) {
    const int entries = on ? 2 : 1;
    ShowPrice(entries);
    ShowStartChips(entries);
    // A ticket-only tournament pays with its ticket whatever the toggle says.
    const EntryChoice choice{.entries = entries,
                             .ticketOnly = IsTicketOnly(),
                             .hasTicket = !IsClub() && _isHaveTicket,
                             .useTicket = IsTicketOnly() || _toggleUseTicket.IsOn(),
                             .balance = Balance()};
    // Judged anew for the chosen number of entries, so OK can vanish on switching to double and
    // return on switching back.
    _goOKButton.SetActive(choice.CanConfirm(_price));
}

void Confirm_RegistPanel::OnValueChangeTicket(bool on) {
    const EntryChoice choice{
        .ticketOnly = IsTicketOnly(), .hasTicket = _isHaveTicket, .useTicket = on, .balance = Balance()};
    // For a ticket-only tournament the toggle itself is the answer; otherwise the ticket and the
    // balance are weighed together.
    _goOKButton.SetActive(IsTicketOnly() ? on : choice.CanConfirm(_price));
}

void Confirm_RegistPanel::OnClickRegister() {
    UIUtil::PlayClick();
    const bool desktop = DesktopLink::Current() != nullptr;
    // Without a desktop link a free table slot is required, and the tap does nothing if there is
    // none. With a link the registration goes on even when the index is negative.
    const int slot = TableCommonFuction::GetEmptyTableIndex(true, !desktop);
    if (slot < 0 && !desktop)
        return;
    NetworkManager& network = NetworkManager::Instance();
    // Stored before the request is sent, so the slot already knows its tournament, table and club
    // when an answer arrives.
    network.SetTableDataInfo(slot, {.connectGameType = _si_number,
                                    .tournamentNumber = _tournament_id,
                                    .tableNumber = _table_number,
                                    .clubNumber = _myClubNumber,
                                    .gsNo = _gs_number,
                                    .awaitsRegistration = true});
    // A ticket-only tournament sends 1 whatever the toggle says; otherwise the toggle decides.
    const int ticket = IsTicketOnly() ? 1 : (_toggleUseTicket.IsOn() ? 1 : 0);
    // The start time goes along from whichever list entry was shown. The last argument is 0 here,
    // where the popup at the table passes its gcKey.
    network.lcs_tgm_P_MTT_Registration_REQ(_tournament_id, _table_number, _toggleDoubleRebuy.IsOn() ? 2 : 1, ticket,
                                           GetTourStartTime(), _myClubNumber, 0);
    ClosePopup();
}

void Confirm_RegistPanel::OnClickCancel() {
    UIUtil::PlayClick();
    ClosePopup();
}

// Closes by popup type, the same type Confirm_CompletePanel closes, so both panels belong to one
// popup.
void Confirm_RegistPanel::ClosePopup() {
    PopupManager::Instance().ClosePopup(PopupType::Tournament_Confirm);
}
