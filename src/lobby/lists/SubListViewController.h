#pragma once

// One page of the game-type carousel (Lobby/item_MainPageView). It keeps the rows that its list engine gives it and
// builds those in view; until the first push it shows placeholders.

#include "lobby/lists/LobbyTableController.h"
#include "protocol/lobby/LobbyRecords.h"
#include "protocol/tournament/TournamentRecords.h"

// The line to show first, so that the focused one of `lines` stands `above` lines below it.
int FirstLineForFocus(int line, int lines, int above);

class SubListViewController final : public itemMainPageView {
    using Table = _s_table_view_data;
    using Stake = _s_p_group_view_data;

public:
    void UpdatePageInfos(E_GAME_TYPE gameType) override;
    void UpdateListInfo() override;

    template <class Row>
    PushedRows<Row>& Rows() {
        return std::get<PushedRows<Row>>(_rows);
    }
    // Shows the rows as they now are, in place; a request for the recommended stake scrolls to record `focus`.
    void UpdateList(int focus);
    // The first of a push's rows at the recommended stake, by its index in the list, or 0 when none is.
    template <class Row>
    int RecommendedIn(int first, const std::vector<Row>& pushed) const {
        if constexpr (std::is_same_v<Row, Table> || std::is_same_v<Row, Stake>) {
            for (size_t row = 0; row < pushed.size(); ++row) {
                // By the row's index in the list, not in the push: a window further down would otherwise scroll to
                // another row.
                if (IsRecommended(pushed[row].min_buyin))
                    return first + static_cast<int>(row);
            }
        }
        return 0;
    }
    void ClosePreview();
    // Until the next push.
    void HideEmptyText() const { mListView.Set("emptyTerm", QString()); }

private:
    void Awake() override;

    int RecordCount();
    Node OnGetItemByGameType(int line);
    Node BuildLine(int line);
    Node BuildTable(int line);
    template <class Tile, class Row, class Fill>
    Node BuildPair(const char* templatePath, int line, Fill fill);

    bool IsRecommended(int64_t minBuyIn) const;
    void FocusRecommended(int index);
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
