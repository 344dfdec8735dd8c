#pragma once

#include "table/core/cards/CommunityCard.h"

#include <array>

class SeatRing;
class TableInfo;

// The dealer of a Hold'em or Omaha table (ui/Table/felt/CardDealer.qml). It only animates: the cards come from the
// record or the caller. A deal returns the seconds that it takes, or 0 when nothing is dealt.
class CardDealingController final : public Behaviour {
public:
    using Board = DataManager::RunItTwiceBoard;

    void Initialized(SeatRing* seatRing, int cardCount, int seatCount);
    void Reset() { ClearCommunityCard(); }
    void ClearCommunityCard();
    void RefreshCardImage();

    // Deals around the ring from the small blind, to every seat whose record holds cards.
    double PlayHoleCardDealing(const TableInfo& table);
    void ShowdownHand();
    void HideWinProb();

    double FlopCardDealing(const Card& first, const Card& second, const Card& third, Board board);
    double TurnCardDealing(const Card& card, Board board, bool rabbitHunting = false);
    double RiverCardDealing(const Card& card, Board board, bool rabbitHunting = false);
    // Deals the street of that table state from the record's board; with skipFX shows the whole board at once.
    double RefreshCommunityCard(Board board, uint32_t tableState, bool skipFX);
    void ShowCommunityCard(Board board, const std::vector<Card>& cards);
    bool IsShowCommunityCard(Board board) const;
    void ShowSelectEffect(Board board, int cardIndex, bool show, bool select);

    // The river, or the turn and the river, that would have come. They lie under covers until the animation lifts them.
    void ShowRabbitCommunityCard(const std::vector<uint16_t>& cards);
    void PlayRabbitCardAniamation();
    // Marks the card that made the insurance pay.
    void ShowAIIOutsCard(bool isTurnCard);

private:
    // Null until the board has been dealt to.
    CommunityCard* CardAt(Board board, int index) const;
    // Makes the board when it is first needed.
    CommunityCard* PrepareCard(Board board, int index);
    bool DealBoardCard(Board board, int index, const Card& card, bool rabbitHunting);
    Node AddMarker(const QString& path, int cardIndex);

    UI_FIELD(Node, _transformCardDealingOrigin);
    UI_FIELDS(Node, _boardPlace);
    UI_FIELD(Node, _markers);
    std::array<std::vector<Weak<CommunityCard>>, DataManager::MAX_RUN_IT_MUTIPLE_TIME> _communityCard;
    std::vector<Node> _aniRabbitHunting;
    Weak<SeatRing> _seatRing;
    int _cardCount = 0;
    int _seatCount = 0;
    bool _isPlayRabbit = false;
};
