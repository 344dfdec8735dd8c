#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "protocol/table/OfcMessages.h"
#include "protocol/table/PlayMessages.h"
#include "table/ofc/CardCountController.h"
#include "table/ofc/OFCScoreBoard.h"

#include <span>

class TableInfo;

// What an Open-face Chinese table shows apart from its seats: the game's texts, the unseen cards, the score board
// and the sit-out box.
class OFCUIController final : public Behaviour {
public:
    // Forgets the hand.
    void Reset();
    // Only what belongs to the cards on the table: the counter and the points.
    void ForgetCards();
    void DisplayTableInfo(const TableInfo& table) const;
    // Counts the cards that have come into view, where the table has a counter.
    void CountCards(std::span<const uint16_t> cards) const;
    void SetSeenCards(uint64_t seenCards) const;

    // The points are kept until ForgetCards, so that they can follow the seats when the ring turns.
    void SetResultInfo(const std::vector<gcs_gmOF::P_Match_Result>& pointResultList, const TableInfo& table);
    void RefreshResultScore(const TableInfo& table) const;
    // The points stay kept.
    void ResetScoreBoard() const;

    // Whether the player sits out the next hand. This follows the server's answer, not the tap.
    bool IsCheckedSitout() const { return _toggleSitout.IsOn(); }
    void ShowSitoutButton(bool show) const { _buttonSitout.SetActive(show); }
    void SetToggle(P_Change_User_Option_REQ::ChangeType_t option, bool on);

private:
    void Awake() override;
    void OnClickSitout() const;

    UI_OPTIONAL(CardCountController, _cardCountController);
    UI_OPTIONAL(OFCScoreBoard, _ofcScoreBoard);
    UI_FIELD(Node, _goTableInfo);
    UI_FIELD(Label, _textGameRule);
    UI_FIELD(Label, _textStakes);
    UI_FIELD(Label, _textClubGameInfo);
    UI_FIELD(Button, _buttonSitout);
    UI_FIELD(Toggle, _toggleSitout);

    std::vector<gcs_gmOF::P_Match_Result> _pointResultList;
};
