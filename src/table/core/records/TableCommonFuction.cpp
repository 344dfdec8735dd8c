/*
 * Answers questions about tables and carries out small steps around them: which ring a table has,
 * where a seat lies on screen, whether a table is already open, and what the player can pay. Ring
 * sizes and centre seats come from kRings, and display seats are worked out by Rotate from the
 * player's own seat. Nothing is stored here; the state lies in TableInfo and the managers. Where a
 * DesktopLink exists, finding a slot, checking for an open table and leaving can take another
 * path.
 */
#include "table/core/records/TableCommonFuction.h"

#include "boot/AccountManager.h"
#include "boot/views/SceneManager.h"
#include "club/core/ClubManager.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/TableLookup.h"

#include <algorithm>

namespace TableCommonFuction {
namespace {

struct Ring {
    SeatRingType type;
    int seatCount;
    int centerSeat;
};

// Must stay in ascending order of seat count, because GetSeatRingType takes the first ring that is
// large enough.
constexpr Ring kRings[] = {
    {SeatRingType::HeadsUp, 2, 1}, {SeatRingType::ThreeMax, 3, 1}, {SeatRingType::FourMax, 4, 2},
    {SeatRingType::SixMax, 6, 3},  {SeatRingType::FullRing, 9, 4},
};

constexpr std::pair<_e_pkhand, const char*> kHandTerms[] = {
    {CX_PKHAND_NONE, "handrank_highcard"},
    {CX_PKHAND_ONEPAIR, "handrank_onepair"},
    {CX_PKHAND_TWOPAIR, "handrank_twopair"},
    {CX_PKHAND_THREECARD, "handrank_3ofakind"},
    {CX_PKHAND_STRAIGHT, "handrank_straight"},
    {CX_PKHAND_FLUSH, "handrank_flush"},
    {CX_PKHAND_FULLHOUSE, "handrank_fullhouse"},
    {CX_PKHAND_FOURCARD, "handrank_4ofakind"},
    {CX_PKHAND_STRAIGHTFLUSH, "handrank_straightflush"},
    {CX_PKHAND_ROYALFLUSH, "handrank_royalflush"},
};

Ring RingOf(SeatRingType type) {
    const Ring* found = std::ranges::find(kRings, type, &Ring::type);
    // An unknown type gives a ring of 0 seats. HasSeat then refuses each index, and GetShiftSeat
    // returns the index as it is instead of dividing by zero.
    return found != std::end(kRings) ? *found : Ring{type, 0, 0};
}

int Rotate(int realSeat, const TableInfo& table, int (*offsetOf)(SeatRingType, int)) {
    const auto mine = table.GetMySeatInfo();
    // While the player has no seat here there is nothing to bring to the centre, so display and
    // real index are the same.
    if (!mine || !table.HasSeat(realSeat))
        return realSeat;
    // In a six-seat ring with the player in real seat 5, the offset is 3 - 5 = -2: seat 5 lands on
    // position 3, and seat 0 on (0 - 2 + 6) % 6 = 4. At Open-face Chinese the offset is -5, which
    // puts them on 0 and 1.
    return table.GetShiftSeat(offsetOf(table.ringType, mine->realSeatIndex), realSeat);
}

bool IsOpen(_e_si_no siNumber, uint32_t tableNumber, int32_t tournamentID) {
    const TableInfoManager& tables = TableInfoManager::Instance();
    // With a tournament ID the table number is not looked at.
    if (tournamentID != 0)
        return tables.IsExistTourNumbur(siNumber, tournamentID);
    return siNumber != _e_si_no::none ? tables.IsExistTableNumbur(siNumber, tableNumber)
                                      : tables.IsExistTableNumbur(tableNumber);
}

void Tell(const QString& message) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, message);
}

} // namespace

int GetMaxTableCount() {
    return DesktopLink::Current() ? DataManager::MAX_TABLECOUNT_PC : DataManager::MAX_TABLECOUNT;
}

int GetEmptyTableIndex(bool isMTT, bool showPopup) {
    if (const DesktopLink* desktop = DesktopLink::Current()) {
        const int index = desktop->GetEmptyTableIndex();
        if (index == -1 && showPopup)
            Tell(Terms::Format(isMTT ? "gamewindow_limit_mtt" : "gamewindow_limit", GetMaxTableCount()));
        return index;
    }
    const int index = TableInfoManager::Instance().GetEmptyTableIndex();
    if (index == -1)
        Tell(Terms::Get("game_table_full"));
    return index;
}

bool CheckOpenedTable(_e_si_no siNumber, uint32_t tableNumber, int32_t tournamentID) {
    // With a desktop link the question goes to FocusOpenTable, and neither siNumber nor the
    // message box plays a part.
    if (DesktopLink* desktop = DesktopLink::Current())
        return desktop->FocusOpenTable(tableNumber, tournamentID);
    if (SceneManager::Instance().GetCurrentSceneType() != E_SCENE_TYPE::GameRoom)
        return false;
    if (!IsOpen(siNumber, tableNumber, tournamentID))
        return false;
    Tell(Terms::Get("multi_already_enter"));
    return true;
}

SeatRingType GetSeatRingType(int seatCount) {
    // Rounds up to the next ring: 5 seats give SixMax and 7 give FullRing, as does a count above
    // 9.
    for (const Ring& ring : kRings)
        if (seatCount <= ring.seatCount)
            return ring.type;
    return SeatRingType::FullRing;
}

int GetSeatCount(SeatRingType ringType) {
    return RingOf(ringType).seatCount;
}

int GetCenterSeatPos(SeatRingType ringType) {
    return RingOf(ringType).centerSeat;
}

int GetRealToDisplaySeatOffset(SeatRingType ringType, int myPlayerRealSeat) {
    return GetCenterSeatPos(ringType) - myPlayerRealSeat;
}

// Position 0 exists in each ring, so the type does not matter. The parameter stays because Rotate
// takes both offset functions through one pointer type.
int GetRealToDisplaySeatOffset_OFC(SeatRingType, int myPlayerRealSeat) {
    return -myPlayerRealSeat;
}

int ConvertToDisplaySeatIndex(int realSeat, const TableInfo& tableInfo) {
    return Rotate(realSeat, tableInfo, GetRealToDisplaySeatOffset);
}

int ConvertToDisplaySeatIndex_OFC(int realSeat, const TableInfo& tableInfo) {
    return Rotate(realSeat, tableInfo, GetRealToDisplaySeatOffset_OFC);
}

bool IsTounamentGame(_e_si_no siNumber) {
    return siNumber == _e_si_no::HO_TOURNEY || siNumber == _e_si_no::OM_TOURNEY;
}

QString GetResultHandString(uint32_t hand) {
    for (const auto& [handClass, term] : kHandTerms)
        if (handClass == hand)
            return Terms::Get(term);
    return {};
}

void SortEquity(std::vector<PlayerEquity>& equities) {
    // A list of fewer than two players has no contest to mark, and keeps the types it came with.
    if (equities.size() < 2)
        return;
    std::ranges::stable_sort(equities, {}, &PlayerEquity::equity);
    const uint16_t best = equities.back().equity;
    // After the sort, a player who shares the best value stands next to last, so one comparison is
    // enough. 2000 and 8000 become Loss and Win; 2000, 4000 and 4000 become Loss, Tie and Tie.
    const bool isShared = equities[equities.size() - 2].equity == best;
    for (PlayerEquity& player : equities)
        player.type = player.equity != best ? Equity::Loss : isShared ? Equity::Tie : Equity::Win;
}

int64_t GetAvailableBalance(int32_t clubNumber) {
    if (clubNumber == 0)
        return AccountManager::Instance().GetCurrency(_e_currency::gold);
    const ClubInfo* club = ClubManager::Instance().GetClub(clubNumber);
    // A club that is not found counts as no chips.
    return club ? club->GetMyChips() : 0;
}

void ShowShortOfChips(const TableInfo& table) {
    const bool isPublic = table.clubNumber == 0;
    // Captures the flag and not the table, because the answer may come after this call has
    // returned and the reference may then be dead.
    const auto offerShop = [isPublic](E_BUTTON_TYPE answer) {
        if (isPublic && answer == E_BUTTON_TYPE::Ok)
            PopupManager::Instance().ShowIngameShopPopup();
    };
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, offerShop,
                                            Terms::Get(isPublic ? "rebuy_public" : "rebuy_club"));
}

void RefreshGoldBalances() {
    const DesktopLink* desktop = DesktopLink::Current();
    NetworkManager::Instance().lcs_P_Get_Balance_REQ(_e_currency::none, 0, !desktop || !desktop->IsTableProcess());
}

void LeaveClosedTable(int64_t gcKey) {
    if (DesktopLink* desktop = DesktopLink::Current(); desktop && desktop->IsTableProcess())
        desktop->RequestClose(gcKey, true);
    else
        NetworkManager::Instance().req_relay_disconnect(gcKey);
}

TablePopupController* GetTablePopupController(int64_t gcKey) {
    const GameTable* view = FindOpenTable(gcKey).view;
    return view ? view->GetTablePopupController() : nullptr;
}

} // namespace TableCommonFuction
