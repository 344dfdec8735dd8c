/*
 * Fills three tab panels from the sit-and-go that the popup holds as a lobby row or a club row.
 * ShowPopup stores the row and then switches the panels; a panel, once enabled, reads the popup's
 * keys through OpenSitAndGo, connects its signal and sends its request. The row must therefore be
 * in place before a panel turns on. Pushes are matched by table number, copied into the panel's
 * own vector and drawn from there by the list's row filler. Disabling a panel disconnects it and
 * ends its streams, so changing tabs is what starts and stops the traffic.
 */
#include "club/core/ClubManager.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/text/MoneyText.h"
#include "lobby/JoinTable.h"
#include "lobby/lists/Subscription.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubGameMessages.h"
#include "protocol/tournament/SitAndGoMessages.h"
#include "table/core/records/TableCommonFuction.h"
#include "tournament/info/InformationRows.h"

// A sit-and-go in the lobby: its summary and prizes, its blind levels and its entries, in three tabs, and the way to
// its table, where the player registers. Each tab's stream lives while the tab shows.

namespace {

// Every stream of a sit-and-go asks for its first ten rows, and never moves.
constexpr int kFirstRow = 0;
constexpr int kLastRow = 10;

// What the panels need of the open popup.
struct SitAndGoKeys {
    // The -1 defaults stand for no sit-and-go, so a panel that has not been enabled matches no
    // real table number.
    int32_t tourNo = -1;
    int32_t tableNo = -1;
    bool isClub = false;
};
// Declared ahead of its body because the panels call it, while the body needs the popup class,
// which is defined after them.
std::optional<SitAndGoKeys> OpenSitAndGo();

// The striped row of `rows[index]`, named after its template and index, filled by `fill(item, entry)`; none past
// the rows.
template <class Item, class Entry, class Fill>
Node RowOf(const ListView& list, const std::vector<Entry>& rows, int index, const QString& path, Fill&& fill) {
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return {};
    const Node row = list.NewRow(path);
    // The name is the part after the last slash plus the index:
    // "Popup/Tournament/TourInfoBlindRow" at index 3 gives "TourInfoBlindRow_3".
    row.SetName(path.section('/', -1) + "_" + QString::number(index));
    row.Set("odd", index % 2 == 1);
    // A template without the expected behaviour still yields its row, striped and named but not
    // filled.
    if (auto* item = row.GetBehaviour<Item>())
        fill(*item, rows[static_cast<size_t>(index)]);
    return row;
}

// A push's rows replace those shown.
template <class Entry>
void ShowRows(const ListView& list, std::vector<Entry>& shown, const std::vector<Entry>& pushed) {
    // The copy comes first because the row filler reads this vector by index; a list counted
    // before it could ask for rows that the old vector does not hold. The rows also have to
    // outlive the message, as the list may ask for them again later.
    shown = pushed;
    list.SetCount(static_cast<int>(shown.size()));
    list.Refresh();
}

QString GameName(_e_si_no game) {
    // The switch runs on the plain number, and a game without a case shows a dash instead of
    // failing.
    switch (static_cast<int>(game)) {
    case 202: return Terms::Get("common_plo");
    case 201: return Terms::Get("common_nlh");
    case 151: return Terms::Get("common_ofc");
    default: return "-";
    }
}

QString SpeedName(_e_bliend_up_speed speed) {
    switch (speed) {
    case _e_bliend_up_speed::normal: return Terms::Get("filter_normal");
    case _e_bliend_up_speed::turbo: return Terms::Get("clubgame_turbo");
    case _e_bliend_up_speed::hyper_turbo: return Terms::Get("common_hyper_turbo");
    default: return "-";
    }
}

} // namespace

// One paid place: its rank and its prize.
class gridItem_Info_Prize_SNG final : public Behaviour {
public:
    void Set(int index, int64_t chips, int32_t rank, bool isClub) {
        Root().Set("odd", index % 2 == 1);
        // A place without chips keeps its rank but shows neither icon nor amount. The row sets
        // both states each time, so it is right for whatever entry it showed before.
        const bool hasAmount = chips != 0;
        _imageChips.SetActive(hasAmount);
        _imageChips.SetSprite(isClub ? "club_chip" : "gold");
        _textChips.SetText(hasAmount ? GlobalFunction::DisplayChipText(chips, isClub ? DataManager::MoneyType::Club_Chip
                                                                                     : DataManager::MoneyType::Gold)
                                     : QString());
        _textRank.SetText(QString::number(rank));
    }

private:
    UI_FIELD(Image, _imageChips);
    UI_FIELD(Label, _textChips);
    UI_FIELD(Label, _textRank);
};

class SNG_InfoPanel final : public Behaviour {
private:
    void Awake() override {
        _scroll.OnFillRow(this, [this](int index) -> Node {
            // Capturing index by reference is sound here because RowOf calls the filler before it
            // returns and does not keep it.
            return RowOf<gridItem_Info_Prize_SNG>(_scroll, datas, index, "Popup/Tournament/RegSitAndGoPrizeRow",
                                                  [&](gridItem_Info_Prize_SNG& item, const _s_prize_info& prize) {
                                                      item.Set(index, prize.curreny_1_Cnt, prize.ranking, _isClub);
                                                  });
        });
    }
    void OnEnable() override {
        // Without an open popup the panel neither connects nor requests anything, and OnDisable
        // then has no stream to close.
        const std::optional<SitAndGoKeys> keys = OpenSitAndGo();
        if (!keys)
            return;
        // Stored before the connections are made, since both handlers compare incoming table
        // numbers with _keys.
        _keys = *keys;
        _isClub = keys->isClub;
        SignalManager::Connect(stringSignalGetTournamentDetailUpdate, this, &SNG_InfoPanel::OnDetail);
        SignalManager::Connect(stringSignalGetTournamentPrizeUpdate, this, &SNG_InfoPanel::OnPrizes);
        NetworkManager& network = NetworkManager::Instance();
        // The closing request carries its own copy of the keys. The popup may hold another
        // sit-and-go by the time the stream ends, and the old stream is the one that must be
        // closed.
        _details.Begin(
            [keys = *keys](NetworkManager& net) { net.lcs_tgm_P_SNG_Detail_End_REQ(keys.tourNo, keys.tableNo); });
        network.lcs_tgm_P_SNG_Detail_Start_REQ(keys->tourNo, keys->tableNo);
        _prizes.Begin(
            [keys = *keys](NetworkManager& net) { net.lcs_tgm_P_SNG_Prize_End_REQ(keys.tourNo, keys.tableNo); });
        network.lcs_tgm_P_SNG_Prize_Start_REQ(keys->tourNo, keys->tableNo, kFirstRow, kLastRow);
    }
    void OnDisable() override {
        SignalManager::Disconnect(stringSignalGetTournamentDetailUpdate, this, &SNG_InfoPanel::OnDetail);
        SignalManager::Disconnect(stringSignalGetTournamentPrizeUpdate, this, &SNG_InfoPanel::OnPrizes);
        _details.End();
        _prizes.End();
    }
    // The signals carry multi-table messages too, of other classes. Another sit-and-go's pushes, from a table's
    // information open beside this one, would write its figures over this one's.
    void OnDetail(const JQVariant& bag) {
        const auto* push = bag.GetObject<P_SNG_Detail_Change_INFO>("change_Info");
        if (!push || push->table_no != _keys.tableNo)
            return;
        const P_SNG_Detail_Info& data = push->data;
        const auto money = _isClub ? DataManager::MoneyType::Club_Chip : DataManager::MoneyType::Gold;
        _textTitle.SetText(data.name);
        _textAllUserCount.SetText(Format("{0}/{1}", data.remain_players, data.reg_players));
        _textPrizePool.SetText(GlobalFunction::DisplayChipText(data.prize_pool, money));
        _textStartChip.SetText(GlobalFunction::GroupDigits(data.start_chips));
        _textGameType.SetText(GameName(data.si_no));
        _textGameSpeed.SetText(SpeedName(data.speed));
        // Without a buy-in the label takes the translated term. Otherwise buy-in and fee show as
        // one sum: 1000 and 100 are displayed as the amount 1100, unlike EntryPrice::Text, which
        // can write the two apart.
        if (data.buyin == 0)
            _textBuyIn.SetTerm("Freeroll");
        else
            _textBuyIn.SetText(GlobalFunction::DisplayChipText(data.buyin + data.fee, money));
        _imageBuyInChips.SetSprite(_isClub ? "club_chip" : "gold");
        _imagePrizeChips.SetSprite(_isClub ? "club_chip" : "gold");
        // The interval arrives in seconds and is shown in minutes, so 300 gives 5. Only the number
        // is coloured.
        _textBlindUp.SetMarkup("<color=#ff6c00>{0}</color> {1}", data.Blinds_up / 60,
                               Terms::Get("common_minute_short"));
    }
    void OnPrizes(const JQVariant& bag) {
        const auto* push = bag.GetObject<P_SNG_Prize_Change_INFO>("change_Info");
        if (!push || push->table_no != _keys.tableNo)
            return;
        ShowRows(_scroll, datas, push->datas);
    }

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textAllUserCount);
    UI_FIELD(Label, _textPrizePool);
    UI_FIELD(Image, _imageBuyInChips);
    UI_FIELD(Image, _imagePrizeChips);
    UI_FIELD(Label, _textStartChip);
    UI_FIELD(Label, _textGameType);
    UI_FIELD(Label, _textGameSpeed);
    UI_FIELD(Label, _textBuyIn);
    UI_FIELD(Label, _textBlindUp);
    UI_FIELD(ListView, _scroll);

    std::vector<_s_prize_info> datas;
    SitAndGoKeys _keys;
    bool _isClub = false;
    Subscription _details;
    Subscription _prizes;
};

// The blind levels tab. It sends one request whenever it is enabled and holds no Subscription, so
// disabling it has just the signal to disconnect.
class SNG_BlindPanel final : public Behaviour {
private:
    void Awake() override {
        _scroll.OnFillRow(this, [this](int index) -> Node {
            return RowOf<gridItem_Info_Blind>(_scroll, _lists, index, "Popup/Tournament/TourInfoBlindRow",
                                              [index](gridItem_Info_Blind& item, const _s_blind& level) {
                                                  item.Set(index, level.level, level.sb, level.bb, level.ante, 0,
                                                           level.interval, level.break_time, false, 0, 0);
                                              });
        });
    }
    void OnEnable() override {
        const std::optional<SitAndGoKeys> keys = OpenSitAndGo();
        if (!keys)
            return;
        // Set before the request, because OnBlinds drops any answer whose table number differs
        // from it.
        _tableNo = keys->tableNo;
        SignalManager::Connect(stringSignalGetTournamentBlindUpdate, this, &SNG_BlindPanel::OnBlinds);
        NetworkManager::Instance().lcs_tgm_P_SNG_Blinds_REQ(keys->tourNo, keys->tableNo);
    }
    void OnDisable() override {
        SignalManager::Disconnect(stringSignalGetTournamentBlindUpdate, this, &SNG_BlindPanel::OnBlinds);
    }
    // A table window's own blind answer reaches the desktop lobby too: it would replace this sit-and-go's levels.
    void OnBlinds(const JQVariant& bag) {
        const auto* answer = bag.GetObject<P_SNG_Blinds_RES>("info_res");
        if (!answer || answer->table_no != _tableNo)
            return;
        ShowRows(_scroll, _lists, answer->datas);
    }

    UI_FIELD(ListView, _scroll);
    std::vector<_s_blind> _lists;
    int32_t _tableNo = -1;
};

// The entries tab. It follows the ranking as a stream, and each accepted push replaces the whole
// list, so a player missing from the new rows disappears without further handling.
class SNG_EntriesPanel final : public Behaviour {
private:
    void Awake() override {
        _scroll.OnFillRow(this, [this](int index) -> Node {
            return RowOf<gridItem_Info_Entry>(
                _scroll, _detail_ranking, index, "Popup/Tournament/TourInfoEntryRow",
                [index](gridItem_Info_Entry& item, const P_SNG_Rank_Change& entry) { item.Set(index, entry); });
        });
    }
    void OnEnable() override {
        const std::optional<SitAndGoKeys> keys = OpenSitAndGo();
        if (!keys)
            return;
        _tableNo = keys->tableNo;
        SignalManager::Connect(stringSignalGetTournamentEntryUpdate, this, &SNG_EntriesPanel::OnRanking);
        _subscription.Begin(
            [keys = *keys](NetworkManager& net) { net.lcs_tgm_P_SNG_Ranking_End_REQ(keys.tourNo, keys.tableNo); });
        NetworkManager::Instance().lcs_tgm_P_SNG_Ranking_Start_REQ(keys->tourNo, keys->tableNo, kFirstRow, kLastRow,
                                                                   keys->isClub);
    }
    void OnDisable() override {
        // Ending the stream here pairs with Begin in OnEnable; leaving the tab therefore stops the
        // pushes as well as the drawing.
        _subscription.End();
        SignalManager::Disconnect(stringSignalGetTournamentEntryUpdate, this, &SNG_EntriesPanel::OnRanking);
    }
    // Another sit-and-go's ranking, followed by a table window, would list its players as this one's entries.
    void OnRanking(const JQVariant& bag) {
        const auto* push = bag.GetObject<P_SNG_Ranking_Change_INFO>("change_Info");
        if (!push || push->table_no != _tableNo)
            return;
        ShowRows(_scroll, _detail_ranking, push->datas);
    }

    UI_FIELD(ListView, _scroll);
    std::vector<P_SNG_Rank_Change> _detail_ranking;
    int32_t _tableNo = -1;
    Subscription _subscription;
};

class Tournament_SNG_InformationPopup final : public InstantiatePopup {
public:
    // Info, Blind and Entries are indexes into _toggleTab and _goPanel, so their order must match
    // the layout. Unknown is -1 and equals no index.
    enum class E_PANEL_TYPE { Unknown = -1, Info, Blind, Entries, MAX };

    bool ShowPopup() override;
    // The lobby row is asked first. With neither row held both numbers are -1 and isClub is still
    // true, so isClub alone does not prove that a club row exists.
    SitAndGoKeys Keys() const {
        return _info ? SitAndGoKeys{_info->tournament_id, _info->table_no, false}
                     : SitAndGoKeys{_clubInfo ? _clubInfo->tour_no : -1, _clubInfo ? _clubInfo->table_no : -1, true};
    }

private:
    void Awake() override;
    void Select(E_PANEL_TYPE panel);
    void OnClickRegist();

    UI_FIELDS(Node, _goPanel);
    UI_FIELDS(Toggle, _toggleTab);
    UI_FIELD(Button, _buttonRegist);
    UI_FIELD(Button, _buttonClose);

    // Select keeps this equal to the tab on show, and the toggle handler compares against it to
    // ignore a tab that is shown already.
    E_PANEL_TYPE _panelType = E_PANEL_TYPE::Unknown;
    // ShowPopup clears both rows and then fills at most one, which lets Keys and OnClickRegist
    // tell the lobby case from the club case by the row that is set.
    std::optional<_s_list_info> _info;
    std::optional<_s_club_list_info> _clubInfo;
};

REGISTER_BEHAVIOUR(gridItem_Info_Prize_SNG);
REGISTER_BEHAVIOUR(SNG_InfoPanel);
REGISTER_BEHAVIOUR(SNG_BlindPanel);
REGISTER_BEHAVIOUR(SNG_EntriesPanel);
REGISTER_BEHAVIOUR(Tournament_SNG_InformationPopup);

namespace {

std::optional<SitAndGoKeys> OpenSitAndGo() {
    // The popup is looked up on each call and no pointer to it is kept, so a panel cannot hold on
    // to one that has closed. The keys go back by value for the same reason.
    const auto* popup = PopupManager::Instance().GetInstantiatePopup<Tournament_SNG_InformationPopup>(
        PopupType::Tournament_SNG_Information);
    if (!popup)
        return std::nullopt;
    return popup->Keys();
}

} // namespace

void Tournament_SNG_InformationPopup::Awake() {
    for (size_t tab = 0; tab < _toggleTab.size(); ++tab)
        _toggleTab[tab].OnChanged(this, [this, tab](bool on) {
            // A toggle going off is ignored, as is one whose panel already shows; without the
            // second test, turning the first tab on from ShowPopup would click and select again.
            if (on && static_cast<int>(tab) != static_cast<int>(_panelType)) {
                UIUtil::PlayClick();
                Select(static_cast<E_PANEL_TYPE>(tab));
            }
        });
    _buttonRegist.OnClick(this, &Tournament_SNG_InformationPopup::OnClickRegist);
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

// A refreshed popup shows the new sit-and-go from its summary, with nothing of the one before.
bool Tournament_SNG_InformationPopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    _info.reset();
    _clubInfo.reset();
    if (const auto* row = bag.GetObject<_s_list_info>("tour_data"))
        _info = *row;
    else if (const auto* clubRow = bag.GetObject<_s_club_list_info>("club_tour_data"))
        _clubInfo = *clubRow;
    // The rows are in place before the base class shows the popup, so a panel enabled during that
    // call already finds the new keys.
    if (!InstantiatePopup::ShowPopup())
        return false;
    // With neither row set this is false, and the button gets the caption for going to the table.
    const bool isPlaying = _info ? _info->is_sng_play : _clubInfo && _clubInfo->is_sng_play;
    _buttonRegist.Caption().SetTerm(isPlaying ? "common_playing" : "treg_sng_to_table");
    // The summary's tab is turned on as the one shown already, so that a refresh from another tab makes no click.
    _panelType = E_PANEL_TYPE::Info;
    // The panels go off first so that Select below turns the summary off and on again. Left active
    // through a refresh, it would not run OnEnable for the new sit-and-go and would keep following
    // the old one.
    for (const Node& panel : _goPanel)
        panel.SetActive(false);
    _toggleTab.front().SetOn(true);
    // Called directly because the toggle's handler does nothing here: _panelType is already Info.
    Select(E_PANEL_TYPE::Info);
    return true;
}

void Tournament_SNG_InformationPopup::Select(E_PANEL_TYPE panel) {
    _panelType = panel;
    for (size_t index = 0; index < _goPanel.size(); ++index)
        _goPanel[index].SetActive(static_cast<int>(index) == static_cast<int>(panel));
}

// Sends no registration itself; it opens the table of the row held and closes the popup. With
// neither row it only plays the click.
void Tournament_SNG_InformationPopup::OnClickRegist() {
    UIUtil::PlayClick();
    if (_info) {
        // A table already open is brought forward, or no slot is free: the popup stays where it is.
        if (TableCommonFuction::CheckOpenedTable(_info->si_no, _info->table_no, 0) ||
            TableCommonFuction::GetEmptyTableIndex() < 0)
            return;
        JoinTable::ByNumber({.connectGameType = _info->si_no,
                             .tournamentNumber = _info->tournament_id,
                             .tableNumber = _info->table_no,
                             .clubNumber = ClubManager::Instance().myClubNumber,
                             .gsNo = _info->gs_no});
        // Closing comes after the join has been given its numbers, since they are read from the
        // row that belongs to this popup.
        ClosePopup();
    } else if (_clubInfo) {
        const TableDataInfo table{.connectGameType = _clubInfo->si_no,
                                  .tournamentNumber = _clubInfo->tour_no,
                                  .tableNumber = _clubInfo->table_no,
                                  .clubNumber = ClubManager::Instance().myClubNumber,
                                  .gsNo = _clubInfo->gs_no,
                                  .isGPSRestriction = _clubInfo->restrict_gps};
        // A game with a location restriction joins through the call that waits for the player's
        // position; the others join at once. The same table data serves both ways.
        if (_clubInfo->restrict_gps)
            JoinTable::ByNumberOnceLocated(table);
        else
            JoinTable::ByNumber(table);
        ClosePopup();
    }
}
