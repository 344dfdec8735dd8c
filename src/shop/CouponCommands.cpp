#include "shop/CouponCommands.h"

#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/PopupManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/lobby/AccountMessages.h"

namespace {

struct Cmd_P_SYS_Coupon_RES {
    static void Run(const P_SYS_Coupon_RES& info) {
        // Logs the result, not the coupon code, which may still be worth something.
        if (!GlobalFunction::LogAndShowError(info.errCd, "Cmd_P_SYS_Coupon_RES"))
            PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("coupon_receive"));
    }
};

} // namespace

void RegisterCouponRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_SYS_Coupon_RES::Run, OverlayRule::Hide);
}
