/*
 * Plays a table's dealing: hole cards go round the seat ring, and board cards come a street at a
 * time. The street methods and the rabbit cards go through DealBoardCard, which gets its view from
 * PrepareCard and leaves the motion to that view. PrepareCard makes a board's views on first need,
 * while CardAt creates nothing and gives null for a board not yet made. Initialized has to run
 * before hole cards can be dealt or the record's board read, since both are reached through the
 * ring. Nothing here waits; the deals return seconds so that the caller can time its next step.
 */
#include "table/core/cards/CardDealingController.h"

#include "engine/Stage.h"
#include "engine/Widgets.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "table/core/cards/PlayerHoleCards.h"
#include "table/core/records/TableInfo.h"
#include "table/core/seats/SeatRing.h"

REGISTER_BEHAVIOUR(CardDealingController);

namespace {

constexpr double kSeatStagger = 0.02;
// Has to equal the flight time in HoleCard.cpp, which moves the card; this copy just goes into the
// returned duration.
constexpr double kFlightTime = 0.25;
constexpr double kShowdownFlipSpeed = 1000;
// Places on a board count from zero: 0 to 2 are the flop, 3 the turn and 4 the river.
constexpr int kTurn = 3;
constexpr int kRiver = 4;

DataManager::Street StreetOf(int cardIndex) {
    using enum DataManager::Street;
    return cardIndex == kRiver ? River : cardIndex == kTurn ? Turn : Flop;
}

} // namespace

void CardDealingController::Initialized(SeatRing* seatRing, int cardCount, int seatCount) {
    _seatRing = seatRing;
    _cardCount = cardCount;
    _seatCount = seatCount;
}

// The views are kept for the next hand. Rabbit covers are children of _markers and are destroyed
// with them, so the list is emptied too, or it would hold nodes that are gone.
void CardDealingController::ClearCommunityCard() {
    for (const auto& board : _communityCard)
        for (CommunityCard* card : board)
            card->Reset();
    for (const Node& place : _boardPlace)
        place.SetActive(false);
    _markers.DestroyChildren();
    _aniRabbitHunting.clear();
    _isPlayRabbit = false;
}

void CardDealingController::RefreshCardImage() {
    for (const auto& board : _communityCard)
        for (CommunityCard* card : board)
            card->RefreshImage();
}

double CardDealingController::PlayHoleCardDealing(const TableInfo& table) {
    if (!_seatRing)
        return 0;
    // Without a valid small blind the deal starts at seat 0.
    const int first = table.HasSeat(table.smallBlindSeatIndex) ? table.smallBlindSeatIndex : 0;
    const int turns = _cardCount * _seatCount;
    // One turn is one card for one seat. With six seats and the small blind at 4, turn 7 goes to
    // seat (4 + 7) % 6 = 5, as its card 7 / 6 = 1, after 0.14 seconds. A skipped seat still uses
    // up its turn, so the rhythm doesn't depend on who is sitting.
    for (int turn = 0; turn < turns; ++turn) {
        const int seat = (first + turn) % _seatCount;
        if (!_seatRing->IsEmptySeat(seat) && _seatRing->IsCardReceivableSeat(seat))
            _seatRing->GetPlayerSeat(seat)->GetHoleCards()->PlayCardDealingAnimation(
                _seatRing->IsShow(), _transformCardDealingOrigin.Position(), turn / _seatCount, turn * kSeatStagger);
    }
    // Counts skipped turns as well. Nine seats with two cards give 18 * 0.02 + 0.25 = 0.61
    // seconds.
    return turns * kSeatStagger + kFlightTime;
}

// Not forced, so hands that are already open stay as they are.
void CardDealingController::ShowdownHand() {
    if (_seatRing)
        for (PlayerSeat* seat : _seatRing->GetPlayerSeatList())
            if (PlayerHoleCards* cards = seat->GetHoleCards())
                cards->PlayOpenCardAnimation(0, false, kShowdownFlipSpeed);
}

void CardDealingController::HideWinProb() {
    if (_seatRing)
        for (PlayerSeat* seat : _seatRing->GetPlayerSeatList())
            seat->DisplayWinProb(false, 0, Equity::None, 0);
}

double CardDealingController::FlopCardDealing(const Card& first, const Card& second, const Card& third, Board board) {
    // Card 0 goes first, as the other two land on its place.
    const bool dealt = DealBoardCard(board, 0, first, false) && DealBoardCard(board, 1, second, false) &&
                       DealBoardCard(board, 2, third, false);
    return dealt ? CardDefine::FlopCardDealingTime() : 0;
}

double CardDealingController::TurnCardDealing(const Card& card, Board board, bool rabbitHunting) {
    return DealBoardCard(board, kTurn, card, rabbitHunting) ? CardDefine::TurnCardDealingTime() : 0;
}

double CardDealingController::RiverCardDealing(const Card& card, Board board, bool rabbitHunting) {
    return DealBoardCard(board, kRiver, card, rabbitHunting) ? CardDefine::RiverCardDealingTime() : 0;
}

double CardDealingController::RefreshCommunityCard(Board board, uint32_t tableState, bool skipFX) {
    const auto table = _seatRing ? _seatRing->GetTableInfo() : nullptr;
    const std::vector<Card>* known = table ? table->GetCommunityCards(static_cast<int>(board)) : nullptr;
    // The flop below reads cards 0 to 2 without a further check.
    if (!known || known->size() < 3)
        return 0;
    const std::vector<Card>& cards = *known;
    // A board shown at once takes no time, so this branch ends in the 0 below.
    if (skipFX)
        ShowCommunityCard(board, cards);
    // A street's state can come with the showdown's flag when everyone left is all-in; the street is dealt all the
    // same.
    else if (GlobalFunction::IsExist(tableState, CO_STATE_BET_SECOND))
        return FlopCardDealing(cards[0], cards[1], cards[2], board);
    else if (GlobalFunction::IsExist(tableState, CO_STATE_BET_THIRD) && cards.size() > kTurn)
        return TurnCardDealing(cards[kTurn], board);
    else if (GlobalFunction::IsExist(tableState, CO_STATE_BET_LAST) && cards.size() == CardDefine::_CommunityCardCount)
        return RiverCardDealing(cards[kRiver], board);
    return 0;
}

void CardDealingController::ShowCommunityCard(Board board, const std::vector<Card>& cards) {
    for (int i = 0; i < std::ssize(cards); ++i)
        if (CommunityCard* view = PrepareCard(board, i)) {
            // Ends a flight that is still running, so the card appears at rest and at full size.
            view->Reset();
            view->DisplayCard(cards[i]._number, cards[i]._suit);
        }
}

// The first card speaks for the whole board. It is set when its flight begins, so this is true
// before the card has turned over.
bool CardDealingController::IsShowCommunityCard(Board board) const {
    const CommunityCard* first = CardAt(board, 0);
    return first && first->IsVaild();
}

void CardDealingController::ShowSelectEffect(Board board, int cardIndex, bool show, bool select) {
    if (const CommunityCard* card = CardAt(board, cardIndex))
        card->ShowSelectEffect(show, select);
}

void CardDealingController::ShowRabbitCommunityCard(const std::vector<uint16_t>& cards) {
    if (cards.empty() || cards.size() > 2)
        return;
    for (const Node& cover : std::exchange(_aniRabbitHunting, {}))
        cover.Destroy();
    // The cards fill the end of the board: of five places, one card takes 5 - 1 = 4, the river,
    // and two take 3 and 4.
    int index = CardDefine::_CommunityCardCount - static_cast<int>(cards.size());
    for (const uint16_t value : cards) {
        _aniRabbitHunting.push_back(AddMarker("Table/felt/RabbitCover", index));
        DealBoardCard(Board::First, index++, Card::FromValue(value), true);
    }
}

void CardDealingController::PlayRabbitCardAniamation() {
    // The flag is set once there are covers to lift, so a call that comes too early doesn't use up
    // the animation. It then stays set until ClearCommunityCard.
    if (_aniRabbitHunting.empty() || std::exchange(_isPlayRabbit, true))
        return;
    for (const Node& cover : _aniRabbitHunting)
        cover.PlayClip("Rabbit");
}

// The mark is kept in no field; it stays until ClearCommunityCard empties _markers.
void CardDealingController::ShowAIIOutsCard(bool isTurnCard) {
    AddMarker("Table/felt/OutsMark", isTurnCard ? kTurn : kRiver);
}

CommunityCard* CardDealingController::CardAt(Board board, int index) const {
    const auto number = static_cast<size_t>(board);
    if (number >= _communityCard.size() || index < 0 || index >= std::ssize(_communityCard[number]))
        return nullptr;
    return _communityCard[number][index];
}

CommunityCard* CardDealingController::PrepareCard(Board board, int index) {
    const auto number = static_cast<size_t>(board);
    if (number >= std::min(_communityCard.size(), _boardPlace.size()))
        return nullptr;
    // An empty list means that the board has not been made. Later calls reuse its views and just
    // show the place again.
    if (_communityCard[number].empty())
        for (CommunityCard* card :
             Instantiate("Table/felt/Board", _boardPlace[number]).GetBehavioursInChildren<CommunityCard>())
            _communityCard[number].emplace_back(card);
    _boardPlace[number].SetActive(true);
    return CardAt(board, index);
}

bool CardDealingController::DealBoardCard(Board board, int index, const Card& card, bool rabbitHunting) {
    CommunityCard* view = PrepareCard(board, index);
    if (!view)
        return false;
    // The second and third flop cards get the first card's node as their pile; the others fly
    // straight to their own places. PrepareCard has made the board by now, so card 0 exists.
    const Node pile = index > 0 && index < kTurn ? CardAt(board, 0)->Root() : Node();
    view->PlayCardDealingAnimation(
        _seatRing && _seatRing->IsShow(),
        {card, StreetOf(index), _transformCardDealingOrigin.Position(), pile, rabbitHunting});
    return true;
}

// Over the resting place of a card of the first board.
Node CardDealingController::AddMarker(const QString& path, int cardIndex) {
    const CommunityCard* view = PrepareCard(Board::First, cardIndex);
    if (!view) {
        JQDebug::LogErr("CardDealingController", "no board card [{0}] for {1}", cardIndex, path);
        return {};
    }
    const Node card = view->Root();
    const Node marker = Instantiate(path, _markers);
    marker.SetSize(card.Size());
    // Taking off the offset gives the resting place even while the card is in flight.
    marker.SetPosition(card.Position() - card.Offset());
    return marker;
}
