#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Displays.h"
#include "protocol/table/OfcMessages.h"
#include "protocol/table/PlayMessages.h"
#include "table/ofc/CardCountController.h"
#include "table/ofc/OFCScoreBoard.h"

class TableInfo;

// What an Open-face Chinese table shows apart from its seats: the game's texts, the unseen cards and the score board.
class OFCUIController final : public Behaviour {
public:
    // Forgets the hand.
    void Reset();
    void DisplayTableInfo(const TableInfo& table) const;
    CardCountController& GetCardCounter() const { return *_cardCountController; }

    // The points are kept until the next Reset, so that they can follow the seats when the ring turns.
    void SetResultInfo(const std::vector<gcs_gmOF::P_Match_Result>& pointResultList, const TableInfo& table);
    void RefreshResultScore(const TableInfo& table) const;

    // Whether the player sits out the next hand. The table's menu asks for it, and this follows the server's answer.
    bool IsCheckedSitout() const { return _isSitoutNextHand; }
    void SetToggle(P_Change_User_Option_REQ::ChangeType_t option, bool on);

private:
    UI_FIELD(CardCountController, _cardCountController);
    UI_FIELD(OFCScoreBoard, _ofcScoreBoard);
    UI_FIELD(Node, _goTableInfo);
    UI_FIELD(Label, _textGameRule);
    UI_FIELD(Label, _textStakes);
    UI_FIELD(Label, _textClubGameInfo);

    std::vector<gcs_gmOF::P_Match_Result> _pointResultList;
    bool _isSitoutNextHand = false;
};
