#pragma once

#include "boot/views/GameUIManager.h"
#include "engine/Widgets.h"
#include "protocol/WireEnums.h"

#include <memory>
#include <optional>
#include <vector>

class GameTable;
class MultiTableButton;
class TableInfo;

enum class UIDirection { Left = 0, Right = 2 };

// The game room (ui/Table/GameRoom.qml): it holds a view for each open table, shows one of them at a time under the
// multi-table bar, and returns to the lobby with the last one. A table is known by its slot, from 1.
class GameTableController final : public GameRoomView {
public:
    // Null while no scene with a game room is loaded.
    static GameTableController* Current();

    // The lobby's list for that kind of game: 0 NLH, 1 PLO, 2 OFC, 3 SNG, 4 MTT, or -1.
    static int GetGameType(_e_si_no siNumber, _e_tour_type tourType);
    // Whether a table view is built for that game limit.
    static bool HasTableFor(_e_game_limit limit);

    // Makes and shows the view. Null when the slot already has one, or no template plays that game.
    GameTable* AddTable(const std::shared_ptr<TableInfo>& tableInfo);
    // Binds the slot's view to the record anew, and brings it to the front. Another game or ring gets a new view.
    void RefreshTable(const std::shared_ptr<TableInfo>& tableInfo);
    // Removes the record too.
    void RemoveTable(int index);
    void RemoveAllTable();

    // A desktop table process has one view, and finds it under any slot.
    GameTable* GetTable(int index) const;
    GameTable* GetActiveTable() const;
    bool IsTableOpened(int index) const { return FindTable(index) != nullptr; }
    MultiTableButton* GetMultiTableButton(int index) const;

    void SelectTable(int index);
    // The nearest open table on the side that a swipe in that direction uncovers.
    void SelectTable(UIDirection direction);
    void OnClickTableButton(int index);
    // The in-table game list is opened for an empty slot, and closed without a choice.
    void OnClickEmptyTableButton(int index);
    void OnClickCloseEmptyTable(int index);
    // The slot for which that list is open, or -1.
    int GetGameListIndex() const;

    // The tables play on while the room is hidden.
    void Show(bool show);
    bool IsShow() const { return _isShow; }
    void RefreshCardImage() override;
    void PlayFade();
    bool ClosePopupsForBackground(int64_t gcKey) override;

private:
    void Awake() override;
    void OnDestroy() override;

    GameTable* FindTable(int index) const;
    void Present(GameTable& view, const std::shared_ptr<TableInfo>& tableInfo);
    void DestroyView(GameTable& view);
    void SelectOrFirst(int index);
    void OpenGameList(int index);
    void Highlight(int index);
    void ReturnToLobby();
    void OnBeginDrag(QPointF position);
    void OnDrag(QPointF position);

    UI_FIELD(TouchArea, _swipeArea);
    UI_FIELD(Node, _renderTableRoot);
    UI_FIELD(Node, _imageFade);
    UI_FIELD(Node, _transformMultiTableButtons);
    UI_FIELD(Node, _transformWindowButtons);

    std::vector<Weak<MultiTableButton>> _multiTableButton; // entry i serves slot i + 1
    std::vector<Weak<GameTable>> _gameTableList;           // oldest first
    int _showTableIndex = -1;                              // may name an empty slot while the game list is open
    int _preTableIndex = -1;
    int _gameListIndex = -1;
    int _gameType = 0; // of the table in front, for the game list
    bool _isShow = false;
    std::optional<double> _dragBeginX; // while a drag may still switch tables
};
