#include "table/core/bar/MultiTableButton.h"

#include "framework/JQDebug.h"
#include "table/core/bar/MultiBtnCard.h"
#include "table/core/records/TableInfo.h"
#include "table/core/seats/TimeBank.h"
#include "table/core/view/GameTableController.h"

REGISTER_BEHAVIOUR(MultiTableButton);

void MultiTableButton::Awake() {
    _timer = _timeBank.GetBehaviour<TimeBank>();
    _button.OnClick(this, &MultiTableButton::OnClick);
    Reset();
}

void MultiTableButton::SetButtonIndex(int slot) {
    _ButtonIndex = slot;
    Root().SetName(Format("Slot_{0}", slot));
}

int MultiTableButton::GetTableIndex() const {
    const auto table = _tableInfo.lock();
    return table ? table->index : -1;
}

void MultiTableButton::OnClick() {
    GameTableController* host = GameTableController::Current();
    if (!host)
        return;
    if (host->IsTableOpened(_ButtonIndex))
        host->OnClickTableButton(_ButtonIndex);
    else
        host->OnClickEmptyTableButton(_ButtonIndex);
}

void MultiTableButton::ShowMultiButton(const std::shared_ptr<TableInfo>& tableInfo) {
    _tableInfo = tableInfo;
    ShowTimer(false);
    ShowOFCTurn(0);
}

void MultiTableButton::Reset() {
    _isShowCard = _isTournyFinalTable = false;
    ShowTable(false);
    ShowMultiButton(nullptr);
}

MultiTableButton::Face MultiTableButton::CurrentFace(bool judgePlay) const {
    const auto table = _tableInfo.lock();
    if (!table)
        return Face::Add;
    const auto mine = table->GetMySeatInfo();
    if (!mine)
        return Face::Watching;
    if (mine->IsSitout())
        return Face::SitOut;
    if (table->IsOpenFace())
        return table->isMyFantasyLand ? Face::FantasyLand : Face::OpenFace;
    // Dealt cards show until a refresh finds the hand over for the player (a fold, or the hand's end). A refresh
    // before the deal shows neither cards nor the waiting mark to a player who is in the hand.
    if (judgePlay)
        return mine->foldedInGame || !mine->inPlay ? Face::Waiting : _isShowCard ? Face::Cards : Face::Blank;
    return _isShowCard && !mine->foldedInGame ? Face::Cards : Face::Waiting;
}

const char* MultiTableButton::Background() const {
    const auto table = _tableInfo.lock();
    if (!table)
        return "mutitable_plus";
    if (table->clubNumber != 0)
        return "mutitable_club";
    if (table->tourType != _e_tour_type::none)
        return _isTournyFinalTable ? "mutitable_black" : "mutitable_puple";
    return table->IsHighStakes() ? "mutitable_red" : "mutitable_green";
}

void MultiTableButton::RefreshMultiButton() {
    Draw(CurrentFace(true));
}

void MultiTableButton::Draw(Face face) {
    _goIconAdd.SetActive(face == Face::Add);
    _goIconView.SetActive(face == Face::Watching);
    _goIconSitOut.SetActive(face == Face::SitOut);
    _goIconWait.SetActive(face == Face::Waiting);
    _goHoleCards.SetActive(face == Face::Cards);
    _goOFC.SetActive(face == Face::OpenFace);
    _goOFCFantasyLand.SetActive(face == Face::FantasyLand);
    // The kind of table may be learnt after its button was lit (the club number comes with the table's data), so the
    // background follows the record at every draw; lit only, it would show the wrong kind until the next switch.
    Root().Set("background", Background());
    // The countdown stays through other changes at the table: a player sitting down does not end the player's turn.
    if (face == Face::Watching || face == Face::SitOut)
        ShowTimer(false);
}

void MultiTableButton::ShowTable(bool show) {
    _isShowTable = show;
    // An empty slot stays unlit, also while its list of games is open.
    _goLight.SetActive(show && !_tableInfo.expired());
}

void MultiTableButton::SetTournyFinalTable(bool isFinal) {
    _isTournyFinalTable = isFinal;
    Draw(CurrentFace(false));
}

void MultiTableButton::SetCard(const std::vector<uint16_t>& cardValues) {
    if (cardValues.size() != 2 && cardValues.size() != 4) {
        JQDebug::Log("MultiTableButton", "No hand of [{0}] cards", cardValues.size());
        // The cards stay as they were, but the hand has been dealt.
        _goIconWait.SetActive(false);
        return;
    }
    const std::vector<MultiBtnCard*> cards = _goHoleCards.GetBehavioursInChildren<MultiBtnCard>();
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->SetActive(i < cardValues.size());
        if (i < cardValues.size())
            cards[i]->DisplayCard(cardValues[i], cardValues.size() == 2);
    }
    ShowCard(true);
}

void MultiTableButton::ShowCard(bool show) {
    _isShowCard = show;
    Draw(CurrentFace(false));
}

void MultiTableButton::ShowOFCTurn(int markCount) {
    for (int i = 0; i < std::ssize(_imageOFCTurn); ++i)
        _imageOFCTurn[i].SetActive(i < markCount);
    Draw(CurrentFace(false));
}

void MultiTableButton::SetTime(uint16_t seconds, double elapsed) {
    _timer->Play(0, false, seconds, Clock::Time() - elapsed, _e_time::turnWaitTime);
    _goTurn.SetActive(true);
}

void MultiTableButton::ShowTimer(bool show) {
    if (show)
        return;
    _timer->Stop();
    _goTurn.SetActive(false);
}

void MultiTableButton::RedrawTimer() {
    _timer->Redraw();
}
