/*
 * Works out entry costs by saturating addition, and picks currency and balance by whether the
 * entry is in a club. Total and Text share BuyIns, so the amount checked and the one shown double
 * alike.
 */
#include "tournament/registration/popups/EntryPrice.h"

#include "boot/AccountManager.h"
#include "club/core/ClubManager.h"

#include "engine/services/Terms.h"
#include "framework/Saturating.h"
#include "framework/text/MoneyText.h"

namespace {

int64_t BuyIns(int64_t buyIn, int entries) {
    return entries > 1 ? SaturatingAdd(buyIn, buyIn) : buyIn;
}

} // namespace

int64_t EntryPrice::Total(int entries) const {
    // With a buy-in of 1000 and a fee of 100, one entry costs 1100 and two cost 2100.
    return SaturatingAdd(BuyIns(buyIn, entries), fee);
}

QString EntryPrice::Text(int entries, DataManager::MoneyType type, bool withFee) const {
    if (buyIn == 0)
        return Terms::Get("Freeroll");
    QString text = GlobalFunction::DisplayChipText(BuyIns(buyIn, entries), type);
    if (withFee && fee != 0)
        text += " + " + GlobalFunction::DisplayChipText(fee, type);
    return text;
}

bool EntryChoice::CanConfirm(const EntryPrice& price) const {
    if (ticketOnly)
        return hasTicket && useTicket;
    // A ticket held but not chosen changes nothing here; the balance must then cover the price.
    return price.IsCoveredBy(balance, entries) || (hasTicket && useTicket);
}

DataManager::MoneyType EntryMoney(bool inClub) {
    return inClub ? DataManager::MoneyType::Club_Chip : DataManager::MoneyType::Gold;
}

int64_t EntryBalance(bool inClub, int32_t clubNumber) {
    if (!inClub)
        return AccountManager::Instance().GetCurrency(_e_currency::gold);
    const ClubInfo* club = ClubManager::Instance().GetClub(clubNumber);
    return club ? club->GetMyChips() : 0;
}
