/*
 * Drives the table's shared display: rule texts, card counter, score board and sit-out box.
 * Results are stored and then drawn, so RefreshResultScore can place them again from the stored
 * list without a new message. The table's texts and the points compete for one strip, and each
 * path that shows or clears points also sets the texts' visibility. The counter and the score
 * board are optional, and calls to them are skipped where they are absent.
 */
#include "table/ofc/OFCUIController.h"

#include "engine/services/Terms.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "net/NetworkManager.h"
#include "table/core/records/SeatInfo.h"
#include "table/core/records/TableInfo.h"
#include "table/core/view/GameTable.h"

REGISTER_BEHAVIOUR(OFCUIController);

using Option = P_Change_User_Option_REQ::ChangeType_t;

void OFCUIController::Awake() {
    _buttonSitout.OnClick(this, &OFCUIController::OnClickSitout);
}

void OFCUIController::Reset() {
    ForgetCards();
    _toggleSitout.SetOn(false);
}

void OFCUIController::ForgetCards() {
    if (_cardCountController)
        _cardCountController->Reset();
    ResetScoreBoard();
    // Without this a later RefreshResultScore would bring the old hand's points back.
    _pointResultList.clear();
}

void OFCUIController::ResetScoreBoard() const {
    if (_ofcScoreBoard)
        _ofcScoreBoard->Reset();
    _goTableInfo.SetActive(true); // they share a place
}

// For any other option type the rule text stays as it was, and the colour is green.
void OFCUIController::DisplayTableInfo(const TableInfo& table) const {
    const bool isProgressive = table.gameOptionType == _e_game_option::progressive;
    if (isProgressive || table.gameOptionType == _e_game_option::normal)
        _textGameRule.SetText(Format("{0} {1}", Terms::Get(isProgressive ? "filter_progressive" : "filter_pineapple"),
                                     Terms::Get("common_ofc")));
    _textStakes.SetText(Terms::Get("common_stakes") + " : " +
                        GlobalFunction::DisplayChipText(table.stake, table.moneyType));
    // Shown only when the table has both a club number and a ratholing time. The time is divided
    // by 60 for the text, so 1800 reads as 30.
    _textClubGameInfo.SetActive(table.clubNumber != 0 && table.ratholingTime != 0);
    _textClubGameInfo.SetTerm("ratholing_time", table.ratholingTime / 60);
    for (const Label& text : {_textGameRule, _textStakes, _textClubGameInfo})
        GameTable::SetTextInfoColor(isProgressive ? GameTable::FeltColor::Red : GameTable::FeltColor::Green, text);
}

void OFCUIController::CountCards(std::span<const uint16_t> cards) const {
    if (_cardCountController)
        for (const uint16_t card : cards)
            _cardCountController->ChangeCardInfo(card);
}

void OFCUIController::SetSeenCards(uint64_t seenCards) const {
    if (_cardCountController)
        _cardCountController->SetUseCard(seenCards);
}

void OFCUIController::SetResultInfo(const std::vector<gcs_gmOF::P_Match_Result>& pointResultList,
                                    const TableInfo& table) {
    _pointResultList = pointResultList;
    RefreshResultScore(table);
}

void OFCUIController::RefreshResultScore(const TableInfo& table) const {
    if (_ofcScoreBoard)
        _ofcScoreBoard->SetResultScore(_pointResultList, table);
    // The texts give way only when there are points and the table has more than two seats; with
    // two seats both stay on show.
    _goTableInfo.SetActive(_pointResultList.empty() || !OFCScoreBoard::UsesMiddleStrip(table)); // they share a place
}

// Options other than SitoutNextHand have no box here and are ignored.
void OFCUIController::SetToggle(Option option, bool on) {
    if (option == Option::SitoutNextHand)
        _toggleSitout.SetOn(on);
}

void OFCUIController::OnClickSitout() const {
    UIUtil::PlayClick();
    const GameTable* view = Root().GetBehaviourInParents<GameTable>();
    const auto table = view ? view->GetTableInfo() : nullptr;
    // Nothing is sent without a view, a table and a seat of the player's own, or when that seat
    // already sits out. The early return also guarantees that view is not null below.
    if (const auto seat = table ? table->GetMySeatInfo() : nullptr; !seat || seat->IsSitout())
        return;
    // Asks for the opposite of what the box shows now. The box itself changes in SetToggle, so a
    // second tap before that sends the same request again.
    NetworkManager::Instance().game_Change_User_Option_REQ(view->GetGCKey(), Option::SitoutNextHand,
                                                           !IsCheckedSitout());
}
