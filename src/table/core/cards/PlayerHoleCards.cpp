/*
 * Takes a seat's hand through dealing, opening and folding, with large cards and small backs as
 * two sets of views that share their indexes. MakeCards builds both sets when they are first
 * needed, and Initialize drops them if the number of cards changes. The cards' values come from
 * the seat record, which is held weakly, so a record that is gone counts as no cards. _cardOpen
 * and _isFolding tell Refresh when to leave another player's hand alone; Reset clears both and
 * stops whatever is running.
 */
#include "table/core/cards/PlayerHoleCards.h"

#include "engine/Tween.h"
#include "table/core/records/SeatInfo.h"

REGISTER_BEHAVIOUR(PlayerHoleCards);

namespace {

constexpr double kFlipStagger = 0.1;
constexpr double kFoldTime = 0.5;
constexpr double kFoldSpin = 100;

// The seats on the left of the table keep their backs on the right.
bool HasBacksOnTheRight(DataManager::SeatRingType ringType, int displaySeatIndex) {
    using enum DataManager::SeatRingType;
    // In a full ring, for example, seat 4 is still on the default side and seat 5 is not. Ring
    // types not named here give false.
    return (ringType == FullRing && displaySeatIndex > 4) || (ringType == SixMax && displaySeatIndex > 3) ||
           (ringType == FourMax && displaySeatIndex == 3);
}

std::vector<Node> ChildrenNamed(const Node& parent, const QString& name) {
    std::vector<Node> children = parent.Children();
    std::erase_if(children, [&](const Node& child) { return child.Name() != name; });
    return children;
}

} // namespace

void PlayerHoleCards::Initialize(_e_game_limit gameLimit, DataManager::SeatRingType ringType, int displaySeatIndex,
                                 const Node& foldCardDest) {
    _transformFoldCardDest = foldCardDest;
    Root().Set("backsOnTheRight", HasBacksOnTheRight(ringType, displaySeatIndex));
    const int cardCount = CardDefine::GetHoleCardCount(gameLimit);
    // Going from two cards to four, say, the old views are dropped here and MakeCards builds new
    // ones when the hand is next shown.
    if (_made && cardCount != _cardCount) {
        _made = false;
        _holeCard.clear();
        _imageSmallCard.clear();
        Root().Set("cardCount", 0);
    }
    _cardCount = cardCount;
    Reset();
}

void PlayerHoleCards::MakeCards() {
    if (std::exchange(_made, true))
        return;
    // The template makes its cards from this count, so it is set before they are looked up by
    // name.
    Root().Set("cardCount", _cardCount);
    _imageSmallCard = ChildrenNamed(_smallCardSet, "SmallCard");
    _holeCard.clear();
    for (const Node& card : ChildrenNamed(_canvasGroupHoleCards, "HoleCard")) {
        if (!card.GetBehaviour<HoleCard>())
            Behaviours::Attach(card);
        _holeCard.emplace_back(card.GetBehaviour<HoleCard>());
    }
    // As Reset leaves them.
    for (HoleCard* card : _holeCard) {
        card->Reset();
        card->Show(false);
    }
    for (const Node& back : _imageSmallCard)
        back.SetActive(false);
}

bool PlayerHoleCards::HasCardData() const {
    const auto seat = GetSeatInfo();
    return seat && seat->GetCardCount() > 0;
}

void PlayerHoleCards::Reset() {
    // Stops an opening that is still waiting out its delay, which would otherwise show the cards
    // after the reset.
    StopAllRoutines();
    ResetSmallCard();
    for (HoleCard* card : _holeCard)
        card->Reset();
    SetCardOpen(false);
    Show(false);
}

void PlayerHoleCards::Refresh() {
    const auto seat = GetSeatInfo();
    // HasCardData is true only when there is a record, so the branches below can use seat.
    if (!HasCardData()) {
        Show(false);
    } else if (seat->isMySeat) {
        OpenCard(true);
        Show(true);
        if (seat->foldedInGame)
            SetFoldGrayColor(true);
    } else if (!_cardOpen && !_isFolding) {
        // Not beside the same cards face up, nor over the backs that are flying away.
        ShowSmallCards(!seat->foldedInGame);
    }
}

void PlayerHoleCards::Show(bool show) {
    // Hiding makes nothing, so a seat that has never shown a card stays without views.
    if (show)
        MakeCards();
    SetShown(show);
    for (HoleCard* card : _holeCard)
        card->Show(show);
    for (const Node& back : _imageSmallCard)
        back.SetActive(false);
}

void PlayerHoleCards::ShowSmallCards(bool show) {
    if (show)
        MakeCards();
    SetShown(show);
    for (const Node& back : _imageSmallCard)
        back.SetActive(show);
}

// Both sets fade together; which one is seen depends on the cards and backs being switched on or
// off. IsShow reads this alpha, so it is true for small backs too.
void PlayerHoleCards::SetShown(bool shown) {
    _canvasGroupHoleCards.SetAlpha(shown);
    _smallCardSet.SetAlpha(shown);
}

void PlayerHoleCards::OpenCard(bool open) {
    MakeCards();
    const auto seat = GetSeatInfo();
    for (int i = 0; i < std::ssize(_holeCard); ++i) {
        // Cards beyond the record's count turn to their backs, as do all of them when there is no
        // record.
        if (open && seat && i < seat->GetCardCount())
            _holeCard[i]->DisplayCard(seat->holeCards[i]._number, seat->holeCards[i]._suit);
        else
            _holeCard[i]->SetCardFace(CardDefine::Face::Back);
    }
    SetCardOpen(open);
}

void PlayerHoleCards::SetCardOpen(bool open) {
    _cardOpen = open;
    Root().Set("open", open);
}

void PlayerHoleCards::SetFoldGrayColor(bool fold) {
    for (HoleCard* card : _holeCard)
        card->SetGrayColor(fold);
}

void PlayerHoleCards::ShowSelectEffect(int index, bool show, bool select) {
    if (HoleCard* card = CardAt(index))
        card->ShowSelectEffect(show, select);
}

void PlayerHoleCards::HideSelectEffect() {
    for (HoleCard* card : _holeCard)
        card->ShowSelectEffect(false, false);
}

// A new design redraws each card on the side it shows, so a card face down is not turned over.
void PlayerHoleCards::RefreshCardImage() {
    for (HoleCard* card : _holeCard)
        card->RefreshImage();
}

void PlayerHoleCards::PlayCardDealingAnimation(bool isShow, QPointF origin, int cardIndex, double delay) {
    MakeCards();
    HoleCard* card = CardAt(cardIndex);
    if (!card)
        return;
    // The dealer starts all of a seat's flights at once, with growing delays, so this comes before
    // any landing. After one, it would hide the small back that had just appeared.
    Show(true);
    // On landing, another player's large card gives way to its small back, while the player's own
    // stays large.
    card->PlayCardDealingAnimation(isShow, origin, delay,
                                   [this, cardIndex] { ToggleSmallCard(!_isMyCard, cardIndex); });
}

bool PlayerHoleCards::PlayOpenCardAnimation(double delay, bool forceShow, double speed) {
    if (!HasCardData() || (_cardOpen && !forceShow))
        return false;
    if (!IsActive()) {
        OpenCard(true);
        Show(true);
        return false;
    }
    StartRoutine(DoOpenCards(delay, speed));
    return true;
}

Routine PlayerHoleCards::DoOpenCards(double delay, double speed) {
    if (delay > 0)
        co_await Seconds(delay);
    // Read after the wait, since the record may have gone in the meantime.
    const auto seat = GetSeatInfo();
    if (!seat)
        co_return;
    MakeCards();
    // Stops a fold in progress, whose end would reset the hand. Resetting the cards then ends any
    // deal flight without its callback, which would swap in a small back.
    ResetSmallCard();
    for (HoleCard* card : _holeCard)
        card->Reset();
    Show(true);
    // The flips start 0.1 seconds apart: card 0 at once, card 1 after 0.1 and card 3 after 0.3. A
    // card that the record has as a back stays face down.
    for (int i = 0; i < seat->GetCardCount() && CardAt(i); ++i) {
        _holeCard[i]->SetCard(seat->holeCards[i]._number, seat->holeCards[i]._suit, CardDefine::Face::Back);
        if (!seat->holeCards[i].IsBack())
            _holeCard[i]->StartRotate(i * kFlipStagger, speed);
    }
    // Set while the cards are still turning, so an unforced second call does nothing and Refresh
    // doesn't bring out the backs.
    SetCardOpen(true);
}

void PlayerHoleCards::PlayFoldAnimation() {
    if (_isMyCard)
        return SetFoldGrayColor(true);
    if (!HasCardData() || !_transformFoldCardDest)
        return;
    MakeCards();
    ResetSmallCard();
    for (int i = 0; i < std::ssize(_holeCard); ++i)
        ToggleSmallCard(true, i);
    // Set after ResetSmallCard, which clears it.
    _isFolding = true;
    Animate(_smallCardSet)
        .MoveTo(_transformFoldCardDest.Position(), kFoldTime, Ease::Linear)
        .FadeTo(0, kFoldTime, Ease::InQuad)
        .Value(0, kFoldSpin, kFoldTime, Ease::OutQuad, [this](double spin) { Root().Set("spin", spin); })
        .OnComplete([this] { Reset(); });
}

// A fold interrupted by the view going inactive is finished here, so _isFolding doesn't stay set
// and keep Refresh from drawing the backs.
void PlayerHoleCards::OnDisable() {
    if (_isFolding)
        Reset();
}

// Gives null before the cards are made as well, since the list is then empty.
HoleCard* PlayerHoleCards::CardAt(int index) const {
    return index >= 0 && index < std::ssize(_holeCard) ? _holeCard[index].Get() : nullptr;
}

// The index has to be within both lists. ResetPosition also ends a flight, so the card is at rest
// when it is next shown.
void PlayerHoleCards::ToggleSmallCard(bool show, int index) {
    _holeCard[index]->ResetPosition();
    _holeCard[index]->Show(!show);
    _imageSmallCard[index].SetActive(show);
}

void PlayerHoleCards::ResetSmallCard() {
    _isFolding = false;
    // Stopped before the values are restored, or a running fold would go on changing them.
    _smallCardSet.StopTweens();
    _smallCardSet.SetOffset({});
    _smallCardSet.SetAlpha(1);
    Root().Set("spin", 0);
}
