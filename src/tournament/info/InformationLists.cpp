#include "tournament/info/InformationLists.h"

#include "net/NetworkManager.h"

namespace InformationLists {

void Unfilled(const ListView& list) {
    list.SetCount(0);
    list.Set("count", -1);
}

Node NewRow(const ListView& list, const QString& path, int index) {
    const Node row = list.NewRow(path);
    row.SetName(path.section('/', -1) + "_" + QString::number(index));
    return row;
}

} // namespace InformationLists

void TournamentTableStream::Reset(int32_t tourNo) {
    _tourNo = tourNo;
    _rows.Clear();
}

void TournamentTableStream::Request(int first, int end) {
    const int32_t number = _tourNo;
    _subscription.Begin([number](NetworkManager& network) { network.lcs_tgm_P_MTT_InGame_Tables_End_REQ(number); });
    NetworkManager::Instance().lcs_tgm_P_MTT_InGame_Tables_REQ(number, first, end);
}

const P_MTT_InGame_Tables_Change_INFO* TournamentTableStream::Take(const JQVariant& bag, const Label& tablesLeft,
                                                                   const QString& format) {
    const auto* push = InformationLists::Mine<P_MTT_InGame_Tables_Change_INFO>(bag, "change_Info", _tourNo);
    if (!push || !_subscription.IsRunning())
        return nullptr;
    tablesLeft.SetText(Format(format, push->total_cnt));
    return _rows.Merge(push->s_idx, push->total_cnt, push->datas) ? push : nullptr;
}
