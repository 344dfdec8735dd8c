#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

#include <memory>
#include <vector>

class TableInfo;
class TimeBank;

// One slot of the multi-table bar. It tells at a glance what goes on at its table: the kind of game by its colour,
// the player's cards or state, and a countdown while it is the player's turn. An empty slot offers another table.
class MultiTableButton final : public Behaviour {
public:
    // Binds the table.
    void ShowMultiButton(const std::shared_ptr<TableInfo>& tableInfo);
    // Back to an empty slot.
    void Reset();
    // After a change to the player's seat. A running countdown goes on.
    void RefreshMultiButton();
    // The outline of the slot in front.
    void ShowTable(bool show);
    void SetTournyFinalTable(bool isFinal);

    // Two or four cards, shown until ShowCard(false), a fold or a sit-out.
    void SetCard(const std::vector<uint16_t>& cardValues);
    void ShowCard(bool show);
    // The cards that the player has to place on this Open-face Chinese street.
    void ShowOFCTurn(int markCount);
    // The player's turn, of which `elapsed` seconds have passed. It ends with ShowTimer(false) or its time.
    void SetTime(uint16_t seconds, double elapsed = 0);
    void ShowTimer(bool show);
    // Draws the countdown again after the bar has been out of sight, where it is left alone.
    void RedrawTimer();

    void SetButtonIndex(int slot);
    int GetButtonIndex() const { return _ButtonIndex; }
    // -1 for an empty slot.
    int GetTableIndex() const;
    bool IsShowTable() const { return _isShowTable; }

private:
    enum class Face { Add, Watching, SitOut, Waiting, Cards, OpenFace, FantasyLand, Blank };

    void Awake() override;
    void OnClick();
    // `judgePlay`: a refresh also asks whether the player still takes part in the hand.
    Face CurrentFace(bool judgePlay) const;
    void Draw(Face face);
    const char* Background() const;

    UI_FIELD(Button, _button);
    UI_FIELD(Node, _goLight);
    UI_FIELD(Node, _goIconAdd);
    UI_FIELD(Node, _goIconView);
    UI_FIELD(Node, _goIconSitOut);
    UI_FIELD(Node, _goIconWait);
    UI_FIELD(Node, _goHoleCards);
    UI_FIELD(Node, _goOFC);
    UI_FIELD(Node, _goOFCFantasyLand);
    UI_FIELDS(Node, _imageOFCTurn);
    UI_FIELD(Node, _goTurn);
    UI_FIELD(Node, _timeBank);

    std::weak_ptr<TableInfo> _tableInfo;
    int _ButtonIndex = -1;
    bool _isShowTable = false;
    bool _isShowCard = false;
    bool _isTournyFinalTable = false;
    // The seats' own timer, counting without a table: no warning and no time-out request.
    TimeBank* _timer = nullptr;
};
