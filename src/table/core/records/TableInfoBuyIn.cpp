#include "table/core/records/TableInfo.h"

#include "club/core/ClubManager.h"
#include "net/NetworkManager.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableCommonFuction.h"

namespace {

void DeclineBuyIn(const TableInfo& table) {
    if (table.IsMyPlayerInTable())
        NetworkManager::Instance().game_P_Buyin_REQ(table.gcKey, _e_buyin_t::cancel, 0, 0);
    TableCommonFuction::ShowShortOfChips(table);
}

} // namespace

void TableInfo::ShowBuyInPopup() {
    if (!buyinInfo)
        return;
    const P_Buyin_CMD prompt = *buyinInfo;
    // Whoever left with a big stack a short while ago has to bring it back.
    minimumBuyin = prompt.ratholingChip > 0 ? prompt.ratholingChip : prompt.min;
    maximumBuyin = std::max(prompt.max, prompt.ratholingChip);

    // Until the club's chips are known there is no balance to judge by. At a union's table they are those of the
    // player's own club, which need not be the host.
    if (clubNumber != 0 && !ClubManager::Instance().GetClub(myClubNumber))
        return;
    const int64_t balance = TableCommonFuction::GetAvailableBalance(myClubNumber);
    if (balance < minimumBuyin)
        DeclineBuyIn(*this);
    else if (IsOpenFace() && prompt.isFirstBuyin)
        NetworkManager::Instance().game_P_Buyin_REQ(gcKey, _e_buyin_t::buyin, maximumBuyin, balance);
    else if (TablePopupController* popups = TableCommonFuction::GetTablePopupController(gcKey))
        popups->ShowBuyinPopup(gcKey, BuyInPopupType::BuyIn, myClubNumber, 0, prompt.timeCount,
                               prompt.ratholingRemainTime);
    else
        return;
    buyinInfo.reset();
}
