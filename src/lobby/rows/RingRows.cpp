/*
 * Draws the two kinds of ring-game row from server records and joins when one is tapped. RingRow
 * handles the tap, the stake, the icons and the recommended mark; each subclass adds its own
 * fields and decides in Join how to enter. Both keep a copy of their record, which later taps,
 * previews and language changes read, so UpdateInfo stores it before anything else.
 */
#include "lobby/rows/RingRows.h"

#include "engine/Stage.h"
#include "engine/Tween.h"
#include "engine/services/Terms.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "lobby/JoinTable.h"
#include "lobby/rows/TablePreview.h"

REGISTER_BEHAVIOUR(gridItem_TableList_TableItem);
REGISTER_BEHAVIOUR(gridItem_TableList_Group);

using GlobalFunction::DisplayChipUnitText;

namespace {

constexpr auto kTapGuard = "tapGuard";
constexpr double kTapGuardSeconds = 2;

// Null for a kind that has no name here.
const char* GameTerm(_e_si_no game, _e_game_option option) {
    switch (game) {
    case _e_si_no::OFC_NORMAL: return option == _e_game_option::normal ? "filter_pineapple" : "filter_progressive";
    case _e_si_no::OM_NORMAL: return "common_plo";
    case _e_si_no::HO_NORMAL: return "common_nlh";
    default: return nullptr;
    }
}

} // namespace

QString RingRow::StakeText(_e_si_no game, int64_t smallBlind, int64_t bigBlind) {
    const QString small = DisplayChipUnitText(smallBlind);
    return game == _e_si_no::OFC_NORMAL ? small : small + '/' + DisplayChipUnitText(bigBlind);
}

void RingRow::Awake() {
    _buttonEnter.OnClick(this, &RingRow::OnClickEnter);
}

void RingRow::OnClickEnter() {
    UIUtil::PlayClick();
    if (IsInvoking(kTapGuard))
        return;
    // The pending call does nothing itself: while it waits, IsInvoking is true and further taps
    // are dropped, so a double tap sends one join.
    Invoke(kTapGuard, kTapGuardSeconds, [] {});
    Join();
}

template <class Record>
void RingRow::ShowStake(const Record& record, int seats) {
    // A row can be refilled with another record, and a guard left from the former one would
    // swallow the first tap on it.
    CancelInvoke(kTapGuard);
    _textSB_BB.SetText(StakeText(record.si_no, record.sb, record.bb));
    _textStakeCaption.SetTerm(record.si_no == _e_si_no::OFC_NORMAL ? "list_per_point" : "mtt_blinds_blinds");
    // The title of a kind without a name keeps what it showed.
    if (const char* term = GameTerm(record.si_no, record.game_option))
        _textGameType.SetTerm(term);
    _textBuyIn.SetText(DisplayChipUnitText(record.min_buyin));
    // Bit n of the mask shows icon n: a value of 5 shows icons 0 and 2 and hides icon 1. Bits
    // beyond the icons in the template are ignored.
    for (size_t bit = 0; bit < _goIcon.size(); ++bit)
        _goIcon[bit].SetActive(record.icon >> bit & 1);
    const bool isOpenFace = record.si_no == _e_si_no::OFC_NORMAL;
    // Each count belongs to one family of games, so a 6-seat open-face table or a 2-seat Omaha
    // table shows none of the four.
    _go2PlayerIcon.SetActive(isOpenFace && seats == 2);
    _go3PlayerIcon.SetActive(isOpenFace && seats == 3);
    _go6PlayerIcon.SetActive(!isOpenFace && seats == 6);
    _go9PlayerIcon.SetActive(!isOpenFace && seats == 9);
}

void RingRow::ShowRecommended(bool isRecommend, bool glows) {
    _goRecommend.SetActive(isRecommend);
    // A glow still running from an earlier fill is stopped first; otherwise it would go on
    // changing the alpha that is set to 0 here.
    _goGlow.StopTweens();
    _goGlow.SetAlpha(0);
    if (glows)
        Animate(_goGlow).FadeTo(1, 0.3, Ease::InQuad).Then().FadeTo(0, 1, Ease::InQuad);
}

void gridItem_TableList_TableItem::Awake() {
    RingRow::Awake();
    _buttonTableInfo.OnClick(this, [this] {
        UIUtil::PlayClick();
        // A copy, because the call refills this row.
        if (const auto toggle = _onClickTableInfoItem)
            toggle(_listitem.table_no);
    });
}

void gridItem_TableList_TableItem::UpdateInfo(const _s_table_view_data& table, Options options) {
    _listitem = table;
    _onClickTableInfoItem = std::move(options.onClickTableInfoItem);
    ShowStake(table, table.max_user_cnt);
    _textTableName.SetText(table.table_name);
    // Hold'em and Omaha rows hide the title that ShowStake has just set; only open-face rows show
    // it, to tell pineapple from progressive.
    _textGameType.SetActive(table.si_no == _e_si_no::OFC_NORMAL);
    // Those seated in green, then the seats.
    _textUserCount.SetMarkup("<color=#00ff9c>{0} </color>/ {1}", int{table.cur_user_cnt}, int{table.max_user_cnt});
    Root().Set("vacant", table.cur_user_cnt == 0);
    // The recommended mark stays on every matching row, while the glow also needs this row to be
    // the focused one and the request to be still open.
    ShowRecommended(options.isRecommend, options.isFocused && options.isRequestList);
    ShowPreview(options.isShowInfo);
}

// The panel is created on first opening and then kept, hidden, for the next. Rows never opened
// have no panel, hence the check before Hide. Show runs on every refill of an open row and sorts
// out itself whether the table has changed.
void gridItem_TableList_TableItem::ShowPreview(bool isShown) {
    if (isShown && !_preview)
        _preview = Instantiate("Lobby/rows/TablePreview", _goPlayerInfo).GetBehaviour<TableInfo_UserPanel>();
    if (isShown)
        _preview->Show(_listitem);
    else if (_preview)
        _preview->Hide();
    Root().Set("open", isShown);
}

void gridItem_TableList_TableItem::Join() const {
    JoinTable::ByNumber(
        {.connectGameType = _listitem.si_no, .tableNumber = _listitem.table_no, .gsNo = _listitem.gs_no});
}

void gridItem_TableList_Group::Awake() {
    RingRow::Awake();
    // The callback holds a bare pointer to this tile, so the second function tells whether the
    // tile is still alive.
    Terms::OnChanged([this] { ShowTableCount(); }, [life = Life()] { return life.Alive(); });
}

// "12 Tables": the count, a blank and the word.
void gridItem_TableList_Group::ShowTableCount() const {
    _textTableCount.SetText(Format("{0} {1}", _listitem.group_table_cnt, Terms::Get("common_tables")));
}

void gridItem_TableList_Group::UpdateInfo(const _s_p_group_view_data& stake, bool isRecommend, bool isRequestList) {
    _listitem = stake;
    Root().SetName("StakeTile_" + QString::number(stake.game_option_No));
    ShowStake(stake, stake.max_seat);
    _textUserCount.SetText(QString::number(stake.group_user_cnt));
    ShowTableCount();
    // A tile has no focused state as a table's row has: being recommended while the request is
    // open is enough to glow.
    ShowRecommended(isRecommend, isRecommend && isRequestList);
}

void gridItem_TableList_Group::Join() const {
    JoinTable::ByStake(_listitem.si_no, _listitem.game_option_No);
}
