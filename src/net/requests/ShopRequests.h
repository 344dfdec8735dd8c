/*
 * Declares the shop operations that Requests merges with the other topics over one shared
 * RequestSender. They return nothing: success, refusal and new balances can only be learnt from
 * the answers.
 */
#pragma once

#include "net/requests/RequestSender.h"
#include "protocol/WireEnums.h"

#include <QString>

#include <cstdint>

// Shops, store receipts, coupons, the inbox, the daily bonus and gold transfer.
class ShopRequests : public virtual RequestSender {
public:
    // Receiver first, then amount: both are int64_t, so swapped arguments compile and would send
    // the wrong sum to the wrong user.
    void lcs_P_Gold_Transfer_REQ(int64_t recv_user_no, int64_t gold, const QString& message);
    void lcs_P_Gold_Transfer_NickName_Check_REQ(const QString& nickname);
    void lcs_P_Gold_Transfer_MinMax_REQ();
    void lcs_P_SYS_Coupon_REQ(const QString& couponNumber);
    void lcs_P_InBox_Cnt_REQ();
    void lcs_P_InBox_List_REQ(int32_t row_cnt, int32_t page);
    void lcs_P_InBox_Gift_Collect_REQ(int32_t gift_num);
    void lcs_P_Dailybonus_Collect_REQ();
    void lcs_P_Gold_Shop_REQ(int32_t product_num);
    void lcs_P_RP_Shop_REQ(int32_t product_num, const QString& email);
    void lcs_P_RP_History_REQ();
    // Six of the eight arguments are strings, and the order ID comes before the transaction ID.
    void lcs_P_Jewel_Shop_REQ(const QString& product_id, int32_t price, _e_platform platform, const QString& receipt,
                              const QString& signature, const QString& currencyCode, const QString& order_id,
                              const QString& transaction_id);
    // transactionID stands before currencyCode here, while the method above has the currency
    // before its IDs.
    void lcs_P_Jewel_Shop_IOS_REQ(const QString& product_id, int32_t price, _e_platform platform,
                                  const QString& receipt, const QString& transactionID, const QString& currencyCode,
                                  bool isEnd);
    void lcs_P_Jewel_Shop_Xsolla_REQ(const QString& item_instance_id);
    void lcs_P_Jewel_Shop_Fail_REQ(const QString& product_id, _e_platform platform, const QString& receipt,
                                   const QString& order_id, int32_t err_no);
};
