#pragma once

#include "boot/DataManager.h"
#include "table/core/cards/HoleCard.h"

#include <memory>

class SeatInfo;

// The two or four cards of a seat (ui/Table/seats/HoleCards.qml). The player's own are always large; another
// player's are small backs beside the portrait until they are opened. An index that the hand lacks is ignored.
class PlayerHoleCards final : public Behaviour {
public:
    void Initialize(_e_game_limit gameLimit, DataManager::SeatRingType ringType, int displaySeatIndex,
                    const Node& foldCardDest);
    std::shared_ptr<SeatInfo> GetSeatInfo() const { return _seatInfo.lock(); }
    void SetSeatInfo(const std::shared_ptr<SeatInfo>& seatInfo) { _seatInfo = seatInfo; }
    void SetMyCard(bool isMyCard) { _isMyCard = isMyCard; }
    bool HasCardData() const;

    void Reset();
    // Draws the hand as the record has it, without motion.
    void Refresh();
    // The large cards; either way the small backs are hidden.
    void Show(bool show);
    void ShowSmallCards(bool show);
    bool IsShow() const { return _canvasGroupHoleCards.Alpha() == 1; }
    void OpenCard(bool open);
    bool IsCardOpen() const { return _cardOpen; }
    void SetCardOpen(bool open);
    void SetFoldGrayColor(bool fold);
    void ShowSelectEffect(int index, bool show, bool select);
    void HideSelectEffect();
    // In the current design, each card on the side that is up.
    void RefreshCardImage();

    void PlayCardDealingAnimation(bool isShow, QPointF origin, int cardIndex, double delay);
    // Turns the record's cards over, at `speed` degrees a second. False when nothing turns: there are no cards, they
    // are open already and not forced, or the view is inactive, which opens them at once.
    bool PlayOpenCardAnimation(double delay, bool forceShow, double speed);
    // The player's own cards turn grey; another player's fly to the muck.
    void PlayFoldAnimation();

private:
    void OnDisable() override;
    // The cards are made when they are first shown, for most seats long after the table opened.
    void MakeCards();
    HoleCard* CardAt(int index) const;
    void SetShown(bool shown);
    void ToggleSmallCard(bool show, int index);
    void ResetSmallCard();
    Routine DoOpenCards(double delay, double speed);

    UI_FIELD(Node, _canvasGroupHoleCards);
    UI_FIELD(Node, _smallCardSet);
    std::vector<Weak<HoleCard>> _holeCard;
    std::vector<Node> _imageSmallCard;
    Node _transformFoldCardDest;
    std::weak_ptr<SeatInfo> _seatInfo;
    int _cardCount = 0;
    bool _made = false;
    bool _cardOpen = false;
    bool _isMyCard = false;
    bool _isFolding = false;
};
