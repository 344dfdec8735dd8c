/*
 * Sends the purchases, gifts, coupons and gold transfers on the login-server link, each under a
 * spinner that stays until the answer's handler hides it or the time-out ends it. Values are
 * passed on unchecked, so limits and formats have to be settled before the call or by the server's
 * answer. The jewel purchases differ by store: each store has its own message, and the same kind
 * of value can land in differently named fields. Those methods give Send no text, which keeps
 * receipts out of the log.
 */
#include "net/requests/ShopRequests.h"

#include "protocol/lobby/AccountMessages.h"

// The receiver is named by user number, not by nickname, and both the number and the amount are
// taken at 64 bits.
void ShopRequests::lcs_P_Gold_Transfer_REQ(int64_t recv_user_no, int64_t gold, const QString& message) {
    Send(__func__, P_Gold_Transfer_REQ{.recv_user_no = recv_user_no, .gold = gold, .message = message},
         Overlay::Spinner, "recv_user_no [{0}] gold [{1}] message[{2}]", recv_user_no, gold, message);
}

// Carries only the nickname; the transfer itself needs a user number, so this call cannot stand in
// for it.
void ShopRequests::lcs_P_Gold_Transfer_NickName_Check_REQ(const QString& nickname) {
    Send(__func__, P_Gold_Transfer_NickName_Check_REQ{.nick_name = nickname}, Overlay::Spinner, "nickname_ [{0}]",
         nickname);
}

void ShopRequests::lcs_P_Gold_Transfer_MinMax_REQ() {
    Send(__func__, P_Gold_Transfer_MinMax_REQ{}, Overlay::Spinner, "nothing");
}

void ShopRequests::lcs_P_SYS_Coupon_REQ(const QString& couponNumber) {
    // A coupon code is worth money, so it stays out of the log.
    Send(__func__, P_SYS_Coupon_REQ{.coupon_no = couponNumber}, Overlay::Spinner);
}

void ShopRequests::lcs_P_InBox_Cnt_REQ() {
    Send(__func__, P_InBox_Cnt_REQ{}, Overlay::Spinner);
}

// The number of rows comes first, then the page: (20, 3) asks for page 3 with row_cnt 20.
void ShopRequests::lcs_P_InBox_List_REQ(int32_t row_cnt, int32_t page) {
    Send(__func__, P_InBox_List_REQ{.row_cnt = row_cnt, .page = page}, Overlay::Spinner, "row_cnt_[{0}], page_[{1}]",
         row_cnt, page);
}

void ShopRequests::lcs_P_InBox_Gift_Collect_REQ(int32_t gift_num) {
    Send(__func__, P_InBox_Gift_Collect_REQ{.gift_num = gift_num}, Overlay::Spinner, "gift_num_ [{0}]", gift_num);
}

void ShopRequests::lcs_P_Dailybonus_Collect_REQ() {
    Send(__func__, P_Dailybonus_Collect_REQ{}, Overlay::Spinner);
}

void ShopRequests::lcs_P_Gold_Shop_REQ(int32_t product_num) {
    Send(__func__, P_Gold_Shop_REQ{.product_num = product_num}, Overlay::Spinner, "product_num_ [{0}]", product_num);
}

void ShopRequests::lcs_P_RP_Shop_REQ(int32_t product_num, const QString& email) {
    Send(__func__, P_RP_Shop_REQ{.product_num = product_num, .email = email}, Overlay::Spinner, "email_ [{0}]", email);
}

void ShopRequests::lcs_P_RP_History_REQ() {
    Send(__func__, P_RP_History_REQ{}, Overlay::Spinner);
}

// Fills the AOS message although the method's name has no store suffix. The transaction goes into
// tid, apart from order_id, and the signature is sent beside the receipt.
void ShopRequests::lcs_P_Jewel_Shop_REQ(const QString& product_id, int32_t price, _e_platform platform,
                                        const QString& receipt, const QString& signature, const QString& currencyCode,
                                        const QString& order_id, const QString& transaction_id) {
    Send(__func__,
         P_Jewel_Shop_AOS_REQ{.product_id = product_id,
                              .price = price,
                              .platform = platform,
                              .receipt = receipt,
                              .signature = signature,
                              .currencyCode = currencyCode,
                              .order_id = order_id,
                              .tid = transaction_id},
         Overlay::Spinner);
}

// Here the store's transaction ID fills order_id, since this call has no separate order number,
// and no signature is passed. isEnd is sent as is_end and changes nothing else on this side.
void ShopRequests::lcs_P_Jewel_Shop_IOS_REQ(const QString& product_id, int32_t price, _e_platform platform,
                                            const QString& receipt, const QString& transactionID,
                                            const QString& currencyCode, bool isEnd) {
    Send(__func__,
         P_Jewel_Shop_IOS_REQ{.product_id = product_id,
                              .price = price,
                              .platform = platform,
                              .receipt = receipt,
                              .currencyCode = currencyCode,
                              .order_id = transactionID,
                              .is_end = isEnd},
         Overlay::Spinner);
}

// The item instance ID is all that identifies this purchase: no price, platform or receipt goes
// with it.
void ShopRequests::lcs_P_Jewel_Shop_Xsolla_REQ(const QString& item_instance_id) {
    Send(__func__, P_Jewel_Shop_Xsolla_REQ{.item_instance_id = item_instance_id}, Overlay::Spinner);
}

// Reports a failed purchase with its receipt and the error number. Neither is logged, so a log
// shows only that the report was sent.
void ShopRequests::lcs_P_Jewel_Shop_Fail_REQ(const QString& product_id, _e_platform platform, const QString& receipt,
                                             const QString& order_id, int32_t err_no) {
    Send(
        __func__,
        P_Jewel_Shop_Fail_REQ{
            .product_id = product_id, .platform = platform, .receipt = receipt, .order_id = order_id, .err_no = err_no},
        Overlay::Spinner);
}
