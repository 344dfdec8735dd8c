#include "net/requests/ShopRequests.h"

#include "framework/JQDebug.h"
#include "protocol/lobby/AccountMessages.h"

void ShopRequests::lcs_P_Gold_Transfer_REQ(int64_t recv_user_no, int64_t gold, const QString& message) {
    P_Gold_Transfer_REQ request;
    request.recv_user_no = recv_user_no;
    request.gold = gold;
    request.message = message;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "recv_user_no [{0}] gold [{1}] message[{2}]", recv_user_no, gold, message);
}

void ShopRequests::lcs_P_Gold_Transfer_NickName_Check_REQ(const QString& nickname) {
    P_Gold_Transfer_NickName_Check_REQ request;
    request.nick_name = nickname;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "nickname_ [{0}]", nickname);
}

void ShopRequests::lcs_P_Gold_Transfer_MinMax_REQ() {
    Send(P_Gold_Transfer_MinMax_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "nothing");
}

void ShopRequests::lcs_P_SYS_Coupon_REQ(const QString& couponNumber) {
    P_SYS_Coupon_REQ request;
    request.coupon_no = couponNumber;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, ""); // a coupon code is worth money, so it stays out of the log
}

void ShopRequests::lcs_P_InBox_Cnt_REQ() {
    Send(P_InBox_Cnt_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ShopRequests::lcs_P_InBox_List_REQ(int32_t row_cnt, int32_t page) {
    P_InBox_List_REQ request;
    request.row_cnt = row_cnt;
    request.page = page;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "row_cnt_[{0}], page_[{1}]", row_cnt, page);
}

void ShopRequests::lcs_P_InBox_Gift_Collect_REQ(int32_t gift_num) {
    P_InBox_Gift_Collect_REQ request;
    request.gift_num = gift_num;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "gift_num_ [{0}]", gift_num);
}

void ShopRequests::lcs_P_Dailybonus_Collect_REQ() {
    Send(P_Dailybonus_Collect_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ShopRequests::lcs_P_Gold_Shop_REQ(int32_t product_num) {
    P_Gold_Shop_REQ request;
    request.product_num = product_num;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "product_num_ [{0}]", product_num);
}

void ShopRequests::lcs_P_RP_Shop_REQ(int32_t product_num, const QString& email) {
    P_RP_Shop_REQ request;
    request.product_num = product_num;
    request.email = email;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "email_ [{0}]", email);
}

void ShopRequests::lcs_P_RP_History_REQ() {
    Send(P_RP_History_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ShopRequests::lcs_P_Jewel_Shop_REQ(const QString& product_id, int32_t price, _e_platform platform,
                                        const QString& receipt, const QString& signature, const QString& currencyCode,
                                        const QString& order_id, const QString& transaction_id) {
    P_Jewel_Shop_AOS_REQ request;
    request.product_id = product_id;
    request.price = price;
    request.platform = platform;
    request.receipt = receipt;
    request.signature = signature;
    request.currencyCode = currencyCode;
    request.order_id = order_id;
    request.tid = transaction_id;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ShopRequests::lcs_P_Jewel_Shop_IOS_REQ(const QString& product_id, int32_t price, _e_platform platform,
                                            const QString& receipt, const QString& transactionID,
                                            const QString& currencyCode, bool isEnd) {
    P_Jewel_Shop_IOS_REQ request;
    request.product_id = product_id;
    request.price = price;
    request.platform = platform;
    request.receipt = receipt;
    request.order_id = transactionID;
    request.currencyCode = currencyCode;
    request.is_end = isEnd;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ShopRequests::lcs_P_Jewel_Shop_Xsolla_REQ(const QString& item_instance_id) {
    P_Jewel_Shop_Xsolla_REQ request;
    request.item_instance_id = item_instance_id;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void ShopRequests::lcs_P_Jewel_Shop_Fail_REQ(const QString& product_id, _e_platform platform, const QString& receipt,
                                             const QString& order_id, int32_t err_no) {
    P_Jewel_Shop_Fail_REQ request;
    request.product_id = product_id;
    request.platform = platform;
    request.receipt = receipt;
    request.order_id = order_id;
    request.err_no = err_no;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}
