/*
 * Lists the flights of a multi-day tournament and lets the player move to another one. UpdateInfo
 * empties the list, connects to the signal and sends the request; slot_OnList turns the answer
 * into rows through Arrange, and the list then asks OnGetItemByIndex for each row it draws. A
 * flight row gets a callback that closes this view, and its button also closes the information
 * popup before asking for the chosen flight. The signal is connected only while the view is shown.
 */
#include "tournament/info/MttStructure.h"

#include "engine/services/Terms.h"
#include "framework/JQVariant.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"
#include "tournament/info/TournamentInformationPopup.h"

REGISTER_BEHAVIOUR(MttStructure);
REGISTER_BEHAVIOUR(Item_MultiDayTourny);

namespace {

constexpr int32_t kFirstDayDepth = 10; // 10 is day 1, 9 day 2, and 0 the final

} // namespace

void MttStructure::Awake() {
    _list.OnFillRow(this, &MttStructure::OnGetItemByIndex);
    _list.SetCount(0);
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

void MttStructure::UpdateInfo(int32_t structNo) {
    // The tournament on show is read from the popup, so without one nothing is requested and the
    // view stays as it was.
    const Tournament_InformationPopup* popup = Tournament_InformationPopup::Find();
    if (!popup)
        return;
    _structNo = structNo;
    _tournamentIndex = popup->GetTournamentIndex();
    _clubNumber = popup->GetClubNumber();
    // Rows of an earlier structure must not show while the answer is on its way; data and count
    // are cleared together so that they agree.
    _listData.clear();
    _list.SetCount(0);
    SetActive(true);
    // Connected before the request is sent, so the answer finds its slot.
    SignalManager::Connect(stringSignalGetMultiDayTournyList, this, &MttStructure::slot_OnList);
    NetworkManager::Instance().lcs_tgm_P_MTT_Tour_Struct_REQ(_structNo);
}

// Hiding the view by any path ends the connection, and a late answer then changes nothing. The
// next UpdateInfo connects again.
void MttStructure::OnDisable() {
    SignalManager::Disconnect(stringSignalGetMultiDayTournyList, this, &MttStructure::slot_OnList);
}

// Compares neighbours only and does not sort, so the flights must come grouped by day. Depths 10,
// 10, 9, 0 give six rows: two flights, an arrow, a flight, an arrow, a flight. The last flight has
// no arrow after it, and no flights give no rows.
std::vector<MttStructureitme> MttStructure::Arrange(const std::vector<_s_tour_struct>& flights) {
    std::vector<MttStructureitme> rows;
    for (size_t k = 0; k < flights.size(); ++k) {
        rows.push_back({flights[k], false});
        if (k + 1 < flights.size() && flights[k + 1].step_depth != flights[k].step_depth)
            rows.push_back({std::nullopt, true});
    }
    return rows;
}

void MttStructure::slot_OnList(const JQVariant& bag) {
    // A bag without a flight list of this type leaves the rows untouched.
    const auto* flights = bag.Holds<std::vector<_s_tour_struct>>("InfoList")
                              ? bag.GetObject<std::vector<_s_tour_struct>>("InfoList")
                              : nullptr;
    if (!flights)
        return;
    // The rows go in before the count, because OnGetItemByIndex checks each index against them.
    _listData = Arrange(*flights);
    _list.SetCount(int(_listData.size()));
}

Node MttStructure::OnGetItemByIndex(int index) {
    if (index < 0 || index >= int(_listData.size()))
        return {};
    const MttStructureitme& item = _listData[index];
    const Node row =
        _list.NewRow(item._isArrow ? "Popup/Tournament/TourInfoFlightArrow" : "Popup/Tournament/TourInfoFlightRow");
    row.SetName("MttStructureitme" + QString::number(index));
    // Only arrow rows lack `_data`, so this test also guards the dereference below.
    if (!item._isArrow)
        if (auto* flight = row.GetBehaviour<Item_MultiDayTourny>())
            flight->UpdateInfo(*item._data, item._data->tour_no == _tournamentIndex, [this] { ClosePopup(); });
    row.SetActive(true);
    return row;
}

void Item_MultiDayTourny::Awake() {
    _buttonGo.OnClick(this, &Item_MultiDayTourny::OnClickTourny);
}

void Item_MultiDayTourny::UpdateInfo(const _s_tour_struct& flight, bool selected,
                                     MttStructure::OnMttStructClose close) {
    _tourNo = flight.tour_no;
    _close = std::move(close);
    // Depth counts down as the days go up: 9 gives 10 + 1 - 9, day 2. Depth 0 would give 11, hence
    // its own term.
    if (flight.step_depth == 0)
        _textDay.SetTerm("multiday_label_final");
    else
        _textDay.SetTerm("multiday_label_day", kFirstDayDepth + 1 - flight.step_depth);
    _goFinalIcon.SetActive(flight.is_final);
    _textTitle.SetText(flight.tour_name);
    // The local clock's own time of the start, summer time included: no hour is left out in summer.
    const QDateTime start = GlobalFunction::ToLocalTime(flight.start_time);
    _textStartTime.SetText(Format("{0}, {1} {2}", GlobalFunction::GetMonthOfString(start.date().month()),
                                  start.date().day(), start.toString("HH:mm")));
    // A day-one flight shows what it costs, its buy-in and its fee; the final shows what it is played for; the days
    // between are reached by playing and show neither.
    const bool firstDay = flight.step_depth >= kFirstDayDepth && !flight.is_final;
    // The final mark outranks the depth: a final at depth 10 shows its prize pool, not a buy-in.
    _textAmount.SetActive(firstDay || flight.is_final);
    if (firstDay)
        _textAmount.SetText(GlobalFunction::DisplayChipText(flight.buyin) + " + " +
                            GlobalFunction::DisplayChipText(flight.fee));
    else if (flight.is_final)
        _textAmount.SetText(GlobalFunction::DisplayChipText(flight.prize_pool));
    _buttonGo.SetActive(!selected);
    Root().Set("highlighted", selected);
}

void Item_MultiDayTourny::OnClickTourny() {
    UIUtil::PlayClick();
    // Empty until UpdateInfo has filled the row.
    if (_close)
        _close();
    if (Tournament_InformationPopup* popup = Tournament_InformationPopup::Find())
        popup->ClosePopup();
    NetworkManager::Instance().lcs_tgm_P_MTT_Tour_Struct_Info_REQ(_tourNo);
}
