#pragma once

// One page of the game-type carousel (Lobby/item_MainPageView). It keeps the rows that its list engine gives it and
// builds those in view; until the first push it shows placeholders.

#include "lobby/lists/LobbyTableController.h"
#include "protocol/lobby/LobbyRecords.h"
#include "protocol/tournament/TournamentRecords.h"

// The line to show first, so that the focused one of `lines` stands `above` lines below it.
int FirstLineForFocus(int line, int lines, int above);

class SubListViewController final : public itemMainPageView {
public:
    void UpdatePageInfos(E_GAME_TYPE gameType) override;
    void UpdateListInfo() override;

    template <class Row>
    PushedRows<Row>& Rows() {
        return std::get<PushedRows<Row>>(_rows);
    }
    // Shows the rows as they now are, in place.
    void UpdateList();
    void ClosePreview();
    // Until the next push.
    void HideEmptyText() const { mListView.Set("emptyTerm", QString()); }

private:
    using Table = _s_table_view_data;
    using Stake = _s_p_group_view_data;

    void Awake() override;

    int RecordCount();
    Node OnGetItemByGameType(int line);
    Node BuildLine(int line);
    Node BuildTable(int line);
    template <class Tile, class Row, class Fill>
    Node BuildPair(const char* templatePath, int line, Fill fill);

    bool IsRecommended(int64_t minBuyIn) const;
    template <class Row>
    int FirstRecommended();
    void FocusRecommended();
    void OnClickTableInfoItem(int32_t tableNo);

    UI_FIELD(ListView, mListView);

    Weak<LobbyTableController> _controller;
    E_GAME_TYPE _gameType = E_GAME_TYPE::Unknown;
    ListKind _kind = ListKind::Tables;
    bool _showsPlaceholders = true;
    std::tuple<PushedRows<Table>, PushedRows<Stake>, PushedRows<_s_list_info>> _rows;
    std::optional<int32_t> _previewedTable;
    std::optional<int32_t> _focusedTable; // the recommended one that the list was scrolled to
};
