/*
 * Fills one page of the carousel with lines built on demand from the rows it keeps.
 * UpdatePageInfos ties the page to a game type, empties the rows and shows placeholders;
 * UpdateList then switches to real lines. The list asks for a line through OnGetItemByGameType,
 * which builds it and reports its first record to the controller, so that the window of rows can
 * move. Lines and records differ where a line holds two records, so indexes are converted on the
 * way.
 */
#include "lobby/lists/SubListViewController.h"

#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "lobby/rows/RingRows.h"
#include "lobby/rows/TournamentRows.h"
#include "tournament/TournamentManager.h"

REGISTER_BEHAVIOUR(SubListViewController);

namespace {

struct Layout {
    int recordsInLine;
    int placeholderLines;
    int linesAboveFocus;
    const char* emptyTerm;
};

constexpr Layout LayoutOf(ListKind kind) {
    // Indexed by the numeric value of ListKind, so the entries must stand in that enum's order,
    // and a new kind needs its own entry here.
    constexpr Layout kLayouts[] = {
        {1, 6, 2, "list_no_tables"},
        {2, 6, 1, "list_no_tables"},
        {2, 2, 0, "list_no_tournaments"},
        {1, 0, 0, "list_no_tournaments"},
    };
    return kLayouts[static_cast<int>(kind)];
}

// The tournaments' page leaves room above it for the live-event banners while a live event runs.
int PageHeight(E_GAME_TYPE gameType, bool isIngame) {
    if (gameType != E_GAME_TYPE::MTT)
        return isIngame ? 875 : 1015;
    // In the game room the list is 630 high, 15 less than the 645 of the background behind it would be (835 less the
    // banners' 190); with no background of its own the page is the list, and takes the list's height.
    if (TournamentManager::Instance().IsExistLiveEvent())
        return isIngame ? 630 : 780;
    return isIngame ? 835 : 970;
}

} // namespace

// The focused line stands that many lines below the first, unless it is among the first or the last lines. A list of
// fewer lines than that would otherwise be asked to start at a line above its first.
int FirstLineForFocus(int line, int lines, int above) {
    if (line <= above)
        return 0;
    return std::max(0, line < lines - above ? line - above : lines - above);
}

void SubListViewController::Awake() {
    mListView.OnFillRow(this, &SubListViewController::OnGetItemByGameType);
}

void SubListViewController::UpdatePageInfos(E_GAME_TYPE gameType) {
    _controller = Root().GetBehaviourInParents<LobbyTableController>();
    _gameType = gameType;
    _kind = _controller->KindOf(gameType);
    // Set before the list is given its count, because OnGetItemByGameType chooses by this flag
    // between a placeholder and a record.
    _showsPlaceholders = true;
    // PushedRows merges any push that leaves no gap, so rows left from the former game type would
    // mix with those of the new one.
    _rows = {};
    _focusedTable.reset();

    const Layout layout = LayoutOf(_kind);
    mListView.Set("paired", layout.recordsInLine == 2);
    // Tournaments have no placeholder lines, so without this the page could say that there are
    // none before any answer has come. UpdateList puts the text back.
    mListView.Set("emptyTerm", QString());
    mListView.SetCount(layout.placeholderLines);
    mListView.ScrollToRow(0);
    Root().Set("pageHeight", PageHeight(gameType, _controller->IsIngame()));
}

// UpdatePageInfos must have run before, as it finds the controller and stores the game type handed
// on here.
void SubListViewController::UpdateListInfo() {
    _controller->SetGameType(_gameType);
}

void SubListViewController::UpdateList(int focus) {
    const Layout layout = LayoutOf(_kind);
    _showsPlaceholders = false;
    mListView.Set("emptyTerm", QString(layout.emptyTerm));
    // Rounds up, so that an odd last record gets a line: 5 records at 2 a line make 3 lines, and 0
    // records make 0.
    mListView.SetCount((RecordCount() + layout.recordsInLine - 1) / layout.recordsInLine);
    // A list under the player's finger is not scrolled away. The flag then stays set, so a later
    // update can still do the scrolling.
    if (_controller->isRequestList && !mListView.IsDragging())
        FocusRecommended(focus);
}

int SubListViewController::RecordCount() {
    if (_kind == ListKind::Tables)
        return Rows<Table>().Count();
    // Sit-and-gos and tournaments have the same record type and therefore share one store.
    return _kind == ListKind::Stakes ? Rows<Stake>().Count() : Rows<_s_list_info>().Count();
}

Node SubListViewController::OnGetItemByGameType(int line) {
    const int recordsInLine = LayoutOf(_kind).recordsInLine;
    if (_showsPlaceholders) {
        const Node placeholder = mListView.NewRow("Lobby/rows/Placeholder");
        placeholder.Set("paired", recordsInLine == 2);
        return placeholder;
    }
    // BuildTable and the tournament case dereference what Find returns, so a line past the last
    // record must stop here.
    if (line * recordsInLine >= RecordCount())
        return {};
    const Node row = BuildLine(line);
    _controller->OnRowShown(line * recordsInLine);
    return row;
}

Node SubListViewController::BuildLine(int line) {
    switch (_kind) {
    case ListKind::Tables: return BuildTable(line);
    case ListKind::Stakes:
        return BuildPair<gridItem_TableList_Group, Stake>(
            "Lobby/rows/StakeLine", line, [this](gridItem_TableList_Group& tile, const Stake& stake) {
                tile.UpdateInfo(stake, IsRecommended(stake.min_buyin), _controller->isRequestList);
            });
    case ListKind::SitAndGos:
        return BuildPair<gridItem_SNGListItem, _s_list_info>("Lobby/rows/SitAndGoLine", line,
                                                             &gridItem_SNGListItem::SetItemInfo);
    case ListKind::Tournaments: return gridItem_TournamentListItem::Build(mListView, *Rows<_s_list_info>().Find(line));
    }
    return {};
}

namespace {

bool IsRingKind(_e_si_no game) {
    return game == _e_si_no::HO_NORMAL || game == _e_si_no::OM_NORMAL || game == _e_si_no::OFC_NORMAL;
}

} // namespace

Node SubListViewController::BuildTable(int line) {
    const Table& table = *Rows<Table>().Find(line);
    // A table of a game kind that no row shows gets none; the window rule still runs for its line.
    if (!IsRingKind(table.si_no))
        return {};
    const Node row = mListView.NewRow("Lobby/rows/TableRow");
    row.SetName("TableRow_" + QString::number(table.table_no));
    const bool isRecommend = IsRecommended(table.min_buyin);
    // Many tables can have the recommended buy-in; the focused one is the table that
    // FocusRecommended stored. While none is stored, the comparison is false.
    const bool isFocused = isRecommend && _focusedTable == table.table_no;
    row.GetBehaviour<gridItem_TableList_TableItem>()->UpdateInfo(
        table, {.isShowInfo = _previewedTable == table.table_no,
                .isRecommend = isRecommend,
                .isFocused = isFocused,
                .isRequestList = _controller->isRequestList,
                .onClickTableInfoItem = [this](int32_t tableNo) { OnClickTableInfoItem(tableNo); }});
    return row;
}

template <class Tile, class Row, class Fill>
Node SubListViewController::BuildPair(const char* templatePath, int line, Fill fill) {
    const Node row = mListView.NewRow(templatePath);
    int index = 2 * line;
    for (Tile* tile : row.GetBehavioursInChildren<Tile>()) {
        const Row* record = Rows<Row>().Find(index++);
        tile->SetActive(record != nullptr);
        if (record)
            std::invoke(fill, *tile, *record);
    }
    return row;
}

// Looks the stake up anew on each call, so the answer follows the player's gold balance. Without a
// recommended stake nothing matches.
bool SubListViewController::IsRecommended(int64_t minBuyIn) const {
    const auto* stake = DataManager::Instance().GetRecommendOption(
        LobbyTableController::Get_Si_No(_gameType), AccountManager::Instance().GetCurrency(_e_currency::gold));
    return stake && stake->min_buyin == minBuyIn;
}

void SubListViewController::FocusRecommended(int index) {
    if (_kind != ListKind::Tables && _kind != ListKind::Stakes)
        return;
    if (const Table* table = _kind == ListKind::Tables ? Rows<Table>().Find(index) : nullptr)
        _focusedTable = table->table_no;
    const Layout layout = LayoutOf(_kind);
    const int lines = (RecordCount() + layout.recordsInLine - 1) / layout.recordsInLine;
    mListView.ScrollToRow(FirstLineForFocus(index / layout.recordsInLine, lines, layout.linesAboveFocus));
    // The flag is cleared after the refresh, since rows read it while they are built to decide
    // whether to glow.
    mListView.Refresh();
    _controller->isRequestList = false;
}

// At most one preview is open: a tap on the same table closes it, and a tap on another moves it
// there.
void SubListViewController::OnClickTableInfoItem(int32_t tableNo) {
    if (_previewedTable == tableNo)
        return ClosePreview();
    _previewedTable = tableNo;
    mListView.Refresh();
}

void SubListViewController::ClosePreview() {
    // The number is emptied before the refresh, so the rebuilt row gets isShowInfo false. With no
    // preview open, nothing is refreshed.
    if (std::exchange(_previewedTable, {}))
        mListView.Refresh();
}
