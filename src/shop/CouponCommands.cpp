/*
 * Shows the outcome of a coupon code in a message box; one refusal has its own text here, and
 * ShopResults::Succeeded judges the other codes.
 */
#include "shop/CouponCommands.h"

#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/EnumName.h"
#include "protocol/lobby/AccountMessages.h"
#include "shop/ShopResults.h"

namespace {

struct Cmd_P_SYS_Coupon_RES {
    static void Run(const P_SYS_Coupon_RES& info) {
        // Logs the result, not the coupon code, which may still be worth something.
        if (info.errCd == _e_lcs_err_t::coupon_count_hour_over) {
            JQDebug::Log("Cmd_P_SYS_Coupon_RES", "error : {0}", ErrorName(info.errCd));
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("-5611"));
            // Returns before Succeeded is asked, so that this refusal is not handled a second time
            // there.
            return;
        }
        // The box for a received coupon depends on Succeeded alone; for a refused code nothing
        // more is shown from here.
        if (ShopResults::Succeeded(info.errCd, "Cmd_P_SYS_Coupon_RES"))
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("coupon_receive"));
    }
};

} // namespace

void RegisterCouponRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_SYS_Coupon_RES::Run, OverlayRule::Hide);
}
