/*
 * Shows the price, balance and starting chips for an entry paid from an open table, then sends the
 * registration. ShowPopup() reads the table record and the parameter bag into the fields that the
 * other methods work from, and for a table outside a club it also asks the server about tickets.
 * The two toggles change the price shown and whether OK can be seen. Confirming takes one of three
 * roads: a re-entry request, a plain registration, or a registration that first waits for a GPS
 * position in a routine.
 */
#include "boot/AccountManager.h"
#include "boot/device/GPSManager.h"
#include "boot/device/SoundManager.h"
#include "club/core/ClubManager.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "net/NetworkManager.h"
#include "table/actions/popups/TablePopup.h"
#include "table/core/records/TableInfo.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTable.h"
#include "tournament/registration/popups/EntryPrice.h"

// Paying into a tournament from its table: a sit-and-go being watched, or a re-entry after busting out of a
// multi-table tournament. Only a re-entry may be paid with a ticket.
class TournamentConfirmInGamePopup final : public TablePopup {
public:
    // Returns false when the base popup refuses, when the table's record is gone, or when a club
    // table's player club isn't found. The later two cases leave with fields already partly
    // overwritten.
    bool ShowPopup() override;

private:
    void Awake() override;
    void OnDisable() override;
    void slot_OnGetBuyInTicket(const JQVariant& bag);
    void ShowPrice(int entries);
    void OnValueChangeDoubleBuyin(bool on);
    void OnValueChangeTicket(bool on);
    void OnClickConfirm();
    void OnClickCancel();
    int64_t Balance() const;
    DataManager::MoneyType MoneyType() const;
    Routine RegisterWithPosition(int entries);

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textBuyinFee);
    UI_FIELD(Label, _textAvailabelChip);
    UI_FIELD(Label, _textBalanceTitle);
    UI_FIELD(Label, _textBuyinChip);
    UI_FIELD(Label, _textStartChip);
    UI_FIELD(Node, _goReEntryCount);
    UI_FIELD(Label, _textReEntryBuyin);
    UI_FIELD(Toggle, _toggleDoubleRebuy);
    UI_FIELD(Toggle, _toggleUseTicket);
    UI_FIELD(Image, _imageCurrency);
    UI_FIELD(Image, _imageBuyinCurrency);
    UI_FIELD(Image, _imageStartChip);
    UI_FIELD(Node, _goDoubleBuyin);
    UI_FIELD(Label, _textDoubleBuyin);
    UI_FIELD(Node, _goTicket);
    UI_FIELD(Label, _textNoTicket);
    UI_FIELD(Node, _goBubbleProtection);
    UI_FIELD(TouchArea, _goBubbleBtn);
    UI_FIELD(Node, _goBubbleTootip);
    UI_FIELD(Button, _goOKButton);
    UI_FIELD(Button, _buttonCancel);

    // Key of the table the popup was opened for. The record is looked up by it again on
    // confirming, so no pointer to the table is held between showing and tapping.
    int64_t _gcKey = -1;
    int32_t _tournament_id = 0;
    uint32_t _table_number = 0;
    EntryPrice _price;
    bool _doubleBuyin = false;
    bool _isReEntry = false;
    int64_t _startChips = 0;
    // Zero stands for no club. The currency and the balance follow from this number, and it goes
    // along with the registration requests.
    int32_t _myClubNumber = 0;
    bool _isHaveTicket = false;
    // True while the ticket signal is connected. It pairs each connect with one disconnect, even
    // if ShowPopup() runs again before OnDisable().
    bool _isListening = false;
    bool _isGPSRestriction = false;
    // Handle of the running GPS wait; OnClickConfirm() asks it whether a registration is already
    // under way.
    RoutineHandle _registering;
};

REGISTER_BEHAVIOUR(TournamentConfirmInGamePopup);

namespace {

constexpr double kPositionPollSeconds = 0.1;

} // namespace

void TournamentConfirmInGamePopup::Awake() {
    _toggleDoubleRebuy.OnChanged(this, &TournamentConfirmInGamePopup::OnValueChangeDoubleBuyin);
    _toggleUseTicket.OnChanged(this, &TournamentConfirmInGamePopup::OnValueChangeTicket);
    _goOKButton.OnClick(this, &TournamentConfirmInGamePopup::OnClickConfirm);
    _buttonCancel.OnClick(this, &TournamentConfirmInGamePopup::OnClickCancel);
    _goBubbleBtn.OnDown(this, [this] {
        UIUtil::PlayClick();
        _goBubbleTootip.SetActive(true);
    });
    _goBubbleBtn.OnUp(this, [this] { _goBubbleTootip.SetActive(false); });
}

// A club table never connects the signal, so the flag decides whether there is anything to
// disconnect.
void TournamentConfirmInGamePopup::OnDisable() {
    if (_isListening)
        SignalManager::Disconnect(stringSignalGetSNGTicketBuyin, this,
                                  &TournamentConfirmInGamePopup::slot_OnGetBuyInTicket);
    _isListening = false;
}

DataManager::MoneyType TournamentConfirmInGamePopup::MoneyType() const {
    return EntryMoney(_myClubNumber != 0);
}

int64_t TournamentConfirmInGamePopup::Balance() const {
    return EntryBalance(_myClubNumber != 0, _myClubNumber);
}

bool TournamentConfirmInGamePopup::ShowPopup() {
    if (!TablePopup::ShowPopup())
        return false;
    const JQVariant& bag = GetParam();
    _gcKey = bag.Get<int64_t>("gcKey");
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    if (!table)
        return false;
    // The tournament number must be in place before the ticket request goes out, since
    // slot_OnGetBuyInTicket() compares answers with it.
    _tournament_id = table->tournamentIndex;
    _table_number = table->number;
    _myClubNumber = table->myClubNumber;
    _isGPSRestriction = table->isGPSRestriction;
    _price = {.buyIn = bag.Get<int64_t>("buyin"), .fee = bag.Get<int64_t>("fee")};
    _startChips = bag.Get<int64_t>("startChips");
    _doubleBuyin = bag.Get("doubleBuyin", false);
    _isReEntry = bag.Get("isReEntry", false);
    const bool isBubble = bag.Get("isBubble", false);

    _goDoubleBuyin.SetActive(_doubleBuyin);
    _goBubbleProtection.SetActive(isBubble);
    _goBubbleTootip.SetActive(false);
    _textTitle.SetTerm(_isReEntry ? "re_entry_title" : "common_confirm");
    _textBuyinFee.SetTerm(_isReEntry ? "re_entry_fee" : "buyin_pop_info_fee");
    // An earlier showing may have left a ticket or a toggle switched on; both start from off, and
    // the ticket row stays hidden until an answer comes.
    _isHaveTicket = false;
    _toggleDoubleRebuy.SetOn(false);
    _toggleUseTicket.SetOn(false);
    _goTicket.SetActive(false);

    const bool isClub = table->clubNumber != 0;
    // The balance below is read for this club, so the popup gives up before pricing anything if
    // the club isn't known.
    if (isClub && !ClubManager::Instance().GetClub(_myClubNumber))
        return false;
    const int64_t balance = Balance();
    _imageCurrency.SetSprite(isClub ? "club_chip" : "gold");
    _imageBuyinCurrency.SetSprite(isClub ? "club_chip" : "gold");
    _imageStartChip.SetSprite("chip");
    _textBalanceTitle.SetTerm(isClub ? "buyin_your_club_chips" : "buyin_your_gold");
    _textAvailabelChip.SetText(GlobalFunction::DisplayChipText(balance, MoneyType()));
    _textStartChip.SetText(GlobalFunction::GroupDigits(_startChips));
    const bool covers = _price.IsCoveredBy(balance);
    _textDoubleBuyin.SetTerm(covers ? "game_buyin_popup_notaviailble" : "game_buyin_popup_insufficient");
    // A balance too small for one entry can't pay for two, so the double row goes as well. A
    // balance that covers one but not two keeps the row, and OnValueChangeDoubleBuyin() settles it
    // when the toggle is used.
    if (!covers)
        _goDoubleBuyin.SetActive(false);
    _goOKButton.SetActive(covers);
    ShowPrice(1);
    if (isClub) {
        SoundManager::Instance().PlaySound(Sound::Popup);
    } else {
        // Until the server answers, neither the toggle nor the "no ticket" text is shown; the
        // answer then turns on one of the two.
        _toggleUseTicket.SetActive(false);
        _textNoTicket.SetActive(false);
        // Connected before the request is sent, so that the answer finds a listener.
        if (!_isListening)
            SignalManager::Connect(stringSignalGetSNGTicketBuyin, this,
                                   &TournamentConfirmInGamePopup::slot_OnGetBuyInTicket);
        _isListening = true;
        NetworkManager::Instance().lcs_tgm_P_Buyin_Ticket_Check_REQ(_tournament_id, static_cast<int32_t>(_table_number),
                                                                    1);
    }
    _goReEntryCount.SetActive(_isReEntry);
    if (_isReEntry)
        _textReEntryBuyin.SetText(
            Format("({0}/{1})", bag.Get<int32_t>("curReEntryCount"), bag.Get<int32_t>("maxReEntryCount")));
    return true;
}

// Chips grow with the number of entries: 1500 starting chips read as 3000 for a double buy-in. A
// buy-in of 0 shows the freeroll term in place of an amount, however many entries are chosen.
void TournamentConfirmInGamePopup::ShowPrice(int entries) {
    if (_price.buyIn == 0)
        _textBuyinChip.SetTerm("Freeroll");
    else
        _textBuyinChip.SetText(_price.Text(entries, MoneyType()));
    _textStartChip.SetText(GlobalFunction::GroupDigits(_startChips * entries));
}

// A ticket is offered for a re-entry only.
void TournamentConfirmInGamePopup::slot_OnGetBuyInTicket(const JQVariant& bag) {
    if (!bag.IsExistKey("result"))
        return;
    // Every open table's popup hears the answer: another tournament's ticket count would offer a ticket that cannot
    // pay here.
    if (bag.IsExistKey("tour_no") && bag.Get<int32_t>("tour_no") != _tournament_id)
        return;
    // Any result other than 0 counts as holding a ticket.
    _isHaveTicket = bag.Get<int32_t>("result") != 0;
    _toggleUseTicket.SetActive(_isHaveTicket);
    _textNoTicket.SetActive(!_isHaveTicket);
    _textNoTicket.SetTerm("game_buyin_popup_noticket");
    _goTicket.SetActive(_isReEntry);
}

// With a balance that covers one entry but not two, switching on hides OK and switching off brings
// it back.
void TournamentConfirmInGamePopup::OnValueChangeDoubleBuyin(bool on) {
    const int entries = on ? 2 : 1;
    ShowPrice(entries);
    _goOKButton.SetActive(_price.IsCoveredBy(Balance(), entries));
}

// A ticket that is held and switched on shows OK even when the balance is too small; switched off,
// the balance decides again.
void TournamentConfirmInGamePopup::OnValueChangeTicket(bool on) {
    _goOKButton.SetActive(_price.IsCoveredBy(Balance()) || (_isHaveTicket && on));
}

void TournamentConfirmInGamePopup::OnClickConfirm() {
    UIUtil::PlayClick();
    // While the position is fetched the popup stays up: a second tap must not register a second time.
    if (_registering.IsRunning())
        return;
    // The table may have been closed while the popup was up. Without its record nothing is sent,
    // and the popup stays open.
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    if (!table)
        return;
    const int entries = _toggleDoubleRebuy.IsOn() ? 2 : 1;
    NetworkManager& network = NetworkManager::Instance();
    // A re-entry is sent as a multi-table registration with table number 0 and the gcKey. It is
    // the one road that passes the ticket toggle on, and it returns before the GPS branch.
    if (_isReEntry) {
        network.lcs_tgm_P_MTT_Registration_REQ(_tournament_id, 0, entries, _toggleUseTicket.IsOn() ? 1 : 0, 0,
                                               _myClubNumber, _gcKey);
        ClosePopup();
        return;
    }
    const auto table_no = static_cast<int32_t>(_table_number);
    // Without a position rule the registration goes out at once, marked as having no GPS, with
    // zeros in place of the coordinates.
    if (!_isGPSRestriction) {
        network.game_P_Registration_REQ(_gcKey, _tournament_id, table_no, _myClubNumber, entries, 0, _e_gps::none, 0,
                                        0);
        ClosePopup();
        return;
    }
    GPSManager& gps = GPSManager::Instance();
    // With GPS switched off there is no position to wait for, so the popup closes and no
    // registration is sent.
    if (!gps.CheckEnableGPS()) {
        ClosePopup();
        return;
    }
    gps.LoadGPSInfo();
    _goOKButton.SetInteractable(false);
    // The popup has to stay open from here: the routine reads its fields and closes it when done.
    _registering = StartRoutine(RegisterWithPosition(entries));
}

// The position road sends the player's club and no ticket, as the plain one does: without the club a club table's
// entry would be taken as a public one, and the ticket toggle is never offered for a sit-and-go.
Routine TournamentConfirmInGamePopup::RegisterWithPosition(int entries) {
    GPSManager& gps = GPSManager::Instance();
    // Polls ten times a second until a position arrives or the manager reports a timeout, so the
    // wait has an end.
    while (!gps.IsLoadComplete() && !gps.IsTimeout())
        co_await Seconds(kPositionPollSeconds);
    // Asked again after the loop, because a timeout ends it too. If both hold by then, the
    // position wins and the registration is sent.
    if (gps.IsLoadComplete()) {
        NetworkManager::Instance().game_P_Registration_REQ(_gcKey, _tournament_id, static_cast<int32_t>(_table_number),
                                                           _myClubNumber, entries, 0, _e_gps::gps, gps.GetLatitude(),
                                                           gps.GetLongititude());
    } else {
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("clubgame_gps_load_error"));
    }
    ClosePopup();
}

void TournamentConfirmInGamePopup::OnClickCancel() {
    UIUtil::PlayClick();
    // Turning down a re-entry also leaves the table. The view is looked up through the popup's
    // parents, so this comes before the popup is closed.
    if (_isReEntry)
        if (GameTable* view = Root().GetBehaviourInParents<GameTable>())
            view->CloseTable();
    ClosePopup();
}
