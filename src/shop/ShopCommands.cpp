/*
 * Carries out the server's answers to purchases, the purchase history and the daily bonus.
 * RegisterShopRows ties each answer to a static Run; these keep no state and look up the popups
 * they need when the answer comes. Such a popup may be gone by then, so each lookup is tested for
 * null, and the account is updated whether or not one is found. Balances are set before the open
 * shops are refreshed, because a refresh would otherwise come too early to show them.
 */
#include "shop/ShopCommands.h"

#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "boot/device/TrackingManager.h"
#include "boot/startup/LoginManager.h"
#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/SignalManager.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/EnumName.h"
#include "protocol/lobby/AccountMessages.h"
#include "shop/ShopResults.h"
#include "shop/lobby/LobbyShopPopup.h"
#include "shop/purchase/PurchaseHistoryPopup.h"
#include "shop/purchase/PurchasePopup.h"
#include "shop/store/IAPManager.h"
#include "shop/table/IngameShopPopup.h"

namespace {

using Type = PurchasePopup::E_POPUP_TYPE;

// Either shop may be closed, so each is looked up on its own.
void RefreshShops() {
    if (LobbyShopPopup* shop = LobbyShopPopup::Open())
        shop->UpdateInfo();
    if (IngameShopPopup* shop = IngameShopPopup::Open())
        shop->UpdateCurrency();
}

// The three purchase answers share one body. A receipt credited before is only consumed; any other refusal leaves
// the store's purchase pending, to be sent again.
template <class Answer>
void RunDiamondAnswer(const Answer& info, const char* command) {
    JQDebug::Log(command, "RunCommand");
    if (info.errCd == _e_lcs_err_t::receipt_already_used)
        return IAPManager::Instance().IAPPacket_Res(info.product_id, info.price);
    if (!ShopResults::Succeeded(info.errCd, command))
        return;
    // jewel_cnt is the amount bought and after_jewel_cnt the new balance: buying 50 on top of 100
    // shows 50 in the popup and stores 150.
    PopupManager::Instance().ShowDiaSuccessPurchasePopup(static_cast<int32_t>(Type::DIAMOND_PURCHASE_SUCCESS),
                                                         info.product_id, static_cast<int32_t>(info.data.jewel_cnt));
    AccountManager::Instance().SetCurrency(_e_currency::jewel, info.data.after_jewel_cnt, info.data.jewel_seq);
    SignalManager::Emit(stringSignalUpdateGold);
    RefreshShops();
    // Comes last, so that the store's purchase is consumed only after the new balance has been
    // taken over.
    IAPManager::Instance().IAPPacket_Res(info.product_id, info.price);
}

struct Cmd_P_Jewel_Shop_RES {
    static void Run(const P_Jewel_Shop_AOS_RES& info) { RunDiamondAnswer(info, "Cmd_P_Jewel_Shop_RES"); }
};

struct Cmd_P_Jewel_IOS_Shop_RES {
    static void Run(const P_Jewel_Shop_IOS_RES& info) { RunDiamondAnswer(info, "Cmd_P_Jewel_IOS_Shop_RES"); }
};

struct Cmd_P_Jewel_Shop_Xsolla_RES {
    static void Run(const P_Jewel_Shop_Xsolla_RES& info) { RunDiamondAnswer(info, "Cmd_P_Jewel_Shop_Xsolla_RES"); }
};

struct Cmd_P_Jewel_Shop_Fail_RES {
    // Only logged: no popup, balance or pending store purchase is touched.
    static void Run(const P_Jewel_Shop_Fail_RES&) { JQDebug::Log("Cmd_P_Jewel_Shop_Fail_RES", "RunCommand"); }
};

// Only 0 is a success here, 1 and 2 included among the failures.
struct Cmd_P_Gold_Shop_RES {
    static void Run(const P_Gold_Shop_RES& info) {
        JQDebug::Log("Cmd_P_Gold_Shop_RES", "RunCommand");
        // Looked up before the error test, because a refusal and a success both go to this popup.
        PurchasePopup* popup = PurchasePopup::OldestWaiting();
        if (info.errCd != _e_lcs_err_t::no_error) {
            if (popup)
                popup->GoldPurchaseFail(static_cast<int32_t>(info.errCd));
            return;
        }
        // Without a popup there is no result to show, but the purchase has been made, so the
        // balances below are set all the same.
        if (popup)
            popup->GoldPurchaseSuccess(info.data.gold_cnt);
        AccountManager& account = AccountManager::Instance();
        account.SetCurrency(_e_currency::gold, info.data.after_gold_cnt, info.data.gold_seq);
        // Here jewel_cnt is the balance that is left, unlike in the diamond answers, where the
        // field of that name is the amount bought. The gold fields keep that pattern: gold_cnt is
        // the amount and after_gold_cnt the balance.
        account.SetCurrency(_e_currency::jewel, info.data.jewel_cnt, info.data.jewel_seq);
        SignalManager::Emit(stringSignalUpdateGold);
        RefreshShops();
        if (DataManager::isMultiClient)
            NetworkManager::Instance().lcs_P_Get_Balance_REQ(_e_currency::none, 0, true);
    }
};

struct Cmd_P_RP_Shop_RES {
    static void Run(const P_RP_Shop_RES& info) {
        JQDebug::Log("Cmd_P_RP_Shop_RES", "RunCommand");
        PurchasePopup* popup = PurchasePopup::OldestWaiting();
        // Must be tested before the general error check, which would treat it as a plain failure
        // and leave the outdated shop table in use.
        if (info.errCd == _e_lcs_err_t::end_of_sale)
            return SoldOut(popup, info.data.rp_ver);
        if (info.errCd != _e_lcs_err_t::no_error) {
            if (popup)
                popup->RPPurchaseFail(static_cast<int32_t>(info.errCd));
            return;
        }
        if (popup)
            ShowResult(*popup, info.data.currency);
        // currency is the kind that was bought, and currency_cnt its new balance. The points that
        // paid for it are not updated from this answer, so their balance is asked for below.
        AccountManager::Instance().SetCurrency(info.data.currency, info.data.currency_cnt, info.data.currency_seq);
        if (LobbyShopPopup* shop = LobbyShopPopup::Open())
            shop->UpdateInfo();
        NetworkManager::Instance().lcs_P_Get_Balance_REQ(_e_currency::reword_point, 0, true);
        // A kind for which CurrencyName gives empty text is not tracked.
        if (const QString kind = ShopResults::CurrencyName(info.data.currency); !kind.isEmpty())
            TrackingManager::Instance().Tracking_Reward_Purchase(kind);
    }

    // A kind that has no result view closes the popup.
    static void ShowResult(PurchasePopup& popup, _e_currency kind) {
        switch (kind) {
        case _e_currency::gold: return popup.GoldPurchaseSuccess();
        case _e_currency::jewel: return popup.DiamondPurchaseSuccess();
        case _e_currency::ticket: return popup.TicketPurchaseSuccess();
        case _e_currency::merchandise: return popup.RPPurchaseSuccess();
        default: return popup.ClosePopup();
        }
    }

    // The version from the answer goes to CheckRPShop, and the lobby shop reloads its data in the
    // callback. The shop is looked up inside that callback, not before the call, because it may
    // have been closed or opened in the meantime.
    static void SoldOut(PurchasePopup* popup, int32_t version) {
        if (popup)
            popup->ClosePopup();
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("item_soldout"));
        LoginManager::Instance().GetLoginController().Tables().CheckRPShop(version, [] {
            if (LobbyShopPopup* shop = LobbyShopPopup::Open())
                shop->ReloadRPShopData();
        });
    }
};

struct Cmd_P_RP_History_RES {
    static void Run(const P_RP_History_RES& info) {
        JQDebug::Log("Cmd_P_RP_History_RES", "RunCommand");
        // The list is not stored anywhere here, so it is dropped when the popup is no longer open.
        if (PurchaseHistoryPopup* history = PurchaseHistoryPopup::Open())
            history->UpdateInfo(info.list_data);
    }
};

// An error, or a code that is only logged, moves the lobby's queue of popups on and shows no result.
struct Cmd_P_Dailybonus_Collect_RES {
    static void Run(const P_Dailybonus_Collect_RES& info) {
        JQDebug::Log("Cmd_P_Dailybonus_Collect_RES", "RunCommand");
        PopupManager& popups = PopupManager::Instance();
        // Closed before the result is judged, so that the popup goes away after a refusal too.
        popups.ClosePopup(PopupType::DailyBonus);
        if (!ShopResults::Succeeded(info.errCd, "Cmd_P_Dailybonus_Collect_RES")) {
            ShopResults::NextLobbyPopup();
            return;
        }
        // balance is the new total and add_currency_cnt the bonus alone: a bonus of 500 on top of
        // 1000 stores 1500 and shows 500.
        AccountManager::Instance().SetCurrency(info.data.currency, info.data.balance, info.data.seq);
        popups.ShowDailyBonusResultPopup(static_cast<int32_t>(info.data.currency), info.data.add_currency_cnt);
    }
};

} // namespace

// A Run takes effect only through its row here, so a new answer needs a line in this list as well
// as its struct.
void RegisterShopRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Jewel_Shop_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Jewel_IOS_Shop_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Jewel_Shop_Xsolla_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Jewel_Shop_Fail_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Gold_Shop_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_RP_Shop_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_RP_History_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Dailybonus_Collect_RES::Run, OverlayRule::Hide);
}
