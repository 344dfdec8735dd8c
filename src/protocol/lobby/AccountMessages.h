/*
 * Declares the bodies of the system channel's messages as plain structs. Each derives from Message
 * with its lcs_system id and names its fields for the encoder through WIRE_FIELDS, in the order of
 * declaration. To add or move a field, change the member and the list together, since a member
 * left out of the list is not handed to the encoder. Numbers, enums and flags are zeroed by their
 * initialisers, so a message with fields left unset is still well defined, but zero can have a
 * meaning of its own. Several pushes only announce a change, and the values come from a later
 * request.
 */
#pragma once

// The system channel: game-server lookup, balances, profile, inbox, shops and live events. Fields named `nothing` or
// `noting` are placeholders, always 0.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/ids/lcs_system.h"
#include "protocol/lobby/LobbyRecords.h"
#include "protocol/tournament/TournamentRecords.h"

// --- Pushes and game-server lookup

struct P_Messenger_New_Chat_INFO : Message<lcs_system::Messenger_New_Chat_INFO> {
    int64_t from_usn{};
    int64_t to_usn{};
    WIRE_FIELDS(from_usn, to_usn)
};

struct P_GS_Info_REQ : Message<lcs_system::GS_Info_REQ> {
    struct ReqData {
        int32_t gs_no{};            // game server
        // Comes back in GsInfo, so a reply can be matched to its slot by key. Two slots on one
        // game server send the same gs_no, and this field alone separates them.
        int32_t relay_client_key{}; // the table slot
        WIRE_FIELDS(gs_no, relay_client_key)
    };

    // One entry per table, so several lookups fit in one message.
    std::vector<ReqData> reqDataList;
    WIRE_FIELDS(reqDataList)
};

struct P_GS_Info_RES : Message<lcs_system::GS_Info_RES> {
    struct GsInfo {
        int32_t gs_no{};            // game server
        int32_t relay_client_key{}; // the table slot
        QString ip;
        int32_t port{};
        WIRE_FIELDS(gs_no, relay_client_key, ip, port)
    };

    // Called errorCode here and errCd in the other replies of this file, so a template that reads
    // errCd does not compile for this struct.
    _e_lcs_err_t errorCode{};
    std::vector<GsInfo> gsInfoList;
    WIRE_FIELDS(errorCode, gsInfoList)
};

// --- Balances

struct P_Get_Balance_REQ : Message<lcs_system::Get_Balance_REQ> {
    // An _e_currency, sent as a signed byte. none: gold, jewels and tickets; vt_chip: the balances in club_no.
    int8_t currency{};
    // Gives the club for vt_chip: currency vt_chip with club_no 12 asks for the balances in club
    // 12.
    int32_t club_no{};
    WIRE_FIELDS(currency, club_no)
};

struct P_Get_Balance_RES : Message<lcs_system::Get_Balance_RES> {
    _e_lcs_err_t errCd{};
    _s_balance data;
    // Together with club_no this says which request the reply belongs to, which matters when
    // balances of two clubs are asked for in succession.
    _e_currency currency{};
    int32_t club_no{};
    WIRE_FIELDS(errCd, data, currency, club_no)
};

// Names the currencies that changed but carries no amounts; those come from P_Get_Balance_REQ. The
// bytes are unsigned, while that request's currency is signed: 0xFF reads as 255 here and as -1
// there, so convert with care.
struct P_Balance_Update_Event_INFO : Message<lcs_system::Balance_Update_Event_INFO> {
    std::vector<uint8_t> updateCurrencyList; // _e_currency values
    WIRE_FIELDS(updateCurrencyList)
};

// --- Gold transfer

struct P_Gold_Transfer_REQ : Message<lcs_system::Gold_Transfer_REQ> {
    // A user number, not a nickname. P_Gold_Transfer_NickName_Check_RES supplies one for a
    // nickname, in user_no_, so that check comes first when only the name is known.
    int64_t recv_user_no{};
    // The amount to send. The reply and the push reuse the name gold for a balance, so the three
    // fields must not be copied into one another.
    int64_t gold{};
    WString message;
    WIRE_FIELDS(recv_user_no, gold, message)
};

struct P_Gold_Transfer_RES : Message<lcs_system::Gold_Transfer_RES> {
    _e_lcs_err_t errCd{};
    int64_t recv_user_no{};
    int64_t gold{}; // the sender's new balance
    int32_t gold_seq{};
    WIRE_FIELDS(errCd, recv_user_no, gold, gold_seq)
};

// Goes to the receiver and does not state the amount. Someone who held 500 and was sent 300 finds
// 800 in gold, and learns the 300 only by comparing with the earlier balance.
struct P_Gold_Transfer_INFO : Message<lcs_system::Gold_Transfer_INFO> {
    int64_t send_user_no{};
    int64_t gold{}; // the receiver's new balance
    int32_t gold_seq{};
    WIRE_FIELDS(send_user_no, gold, gold_seq)
};

struct P_Gold_Transfer_NickName_Check_REQ : Message<lcs_system::Gold_Transfer_NickName_Check_REQ> {
    // WString, as is the transfer message, while codes, image names and receipts are QString. The
    // types are chosen field by field, so keep them when copying fields between structs.
    WString nick_name;
    WIRE_FIELDS(nick_name)
};

struct P_Gold_Transfer_NickName_Check_RES : Message<lcs_system::Gold_Transfer_NickName_Check_RES> {
    _e_lcs_err_t errCd{};
    int64_t user_no_{};
    QString uuid;
    QString img_name;
    QString country_code;
    _e_client_label user_label{};
    WIRE_FIELDS(errCd, user_no_, uuid, img_name, country_code, user_label)
};

struct P_Gold_Transfer_MinMax_REQ : Message<lcs_system::Gold_Transfer_MinMax_REQ> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

// The limits and the balance are independent values. With max 5000 and balance 1200, an amount of
// 3000 lies within the limits and still exceeds what the user has, so check both.
struct P_Gold_Transfer_MinMax_RES : Message<lcs_system::Gold_Transfer_MinMax_RES> {
    _e_lcs_err_t errCd{};
    int64_t min{};
    int64_t max{};
    int64_t balance{};
    WIRE_FIELDS(errCd, min, max, balance)
};

// --- Profile and popup list

struct P_Edit_Avatar_REQ : Message<lcs_system::Edit_Avatar_REQ> {
    QString country_code;
    uint8_t auto_img{}; // a built-in avatar, or 0
    int32_t var{};      // version of an uploaded image; -1 with a built-in avatar
    QString img_name;
    WIRE_FIELDS(country_code, auto_img, var, img_name)
};

struct P_Edit_Avatar_RES : Message<lcs_system::Edit_Avatar_RES> {
    _e_lcs_err_t errCd{};
    // This field and the next three have the same names and types as in the request; the resulting
    // avatar is to be read from change_img_name.
    QString country_code;
    uint8_t auto_img{};
    int32_t var{};
    QString img_name;
    QString change_img_name; // the avatar now in force
    WIRE_FIELDS(errCd, country_code, auto_img, var, img_name, change_img_name)
};

struct P_Edit_NickName_REQ : Message<lcs_system::Edit_NickName_REQ> {
    WString nick_name;
    WIRE_FIELDS(nick_name)
};

struct P_Edit_NickName_RES : Message<lcs_system::Edit_NickName_RES> {
    _e_lcs_err_t errCd{};
    WString nick_name;
    // The balance, not the price. The price is known beforehand from
    // P_Edit_NickName_Before_RES::jewel_cnt.
    int64_t jewel_balance{};
    int32_t jewel_seq{};
    WIRE_FIELDS(errCd, nick_name, jewel_balance, jewel_seq)
};

struct P_PupUpList_REQ : Message<lcs_system::PupUpList_REQ> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

// Has no error field, so an empty data_list is the only thing a reader can see, whatever the
// cause. P_RP_History_RES and P_Live_Event_Info_RES are alike in this.
struct P_PupUpList_RES : Message<lcs_system::PupUpList_RES> {
    std::vector<_s_popuplist_info> data_list;
    WIRE_FIELDS(data_list)
};

struct P_Edit_NickName_Before_REQ : Message<lcs_system::Edit_NickName_Before_REQ> {
    int32_t noting{};
    WIRE_FIELDS(noting)
};

struct P_Edit_NickName_Before_RES : Message<lcs_system::Edit_NickName_Before_RES> {
    _e_lcs_err_t errCd{};
    int32_t jewel_cnt{}; // the price of a change
    WIRE_FIELDS(errCd, jewel_cnt)
};

// --- Inbox and daily bonus

struct P_InBox_Cnt_REQ : Message<lcs_system::InBox_Cnt_REQ> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_InBox_Cnt_RES : Message<lcs_system::InBox_Cnt_RES> {
    _e_lcs_err_t errCd{};
    int32_t gift_cnt{};
    int32_t message_cnt{};
    WIRE_FIELDS(errCd, gift_cnt, message_cnt)
};

struct P_InBox_List_REQ : Message<lcs_system::InBox_List_REQ> {
    // Both paging fields start at 0, so set them before sending. The reply has the same two, which
    // lets a page be matched to its request.
    int32_t row_cnt{};
    int32_t page{};
    WIRE_FIELDS(row_cnt, page)
};

struct P_InBox_List_RES : Message<lcs_system::InBox_List_RES> {
    _e_lcs_err_t errCd{};
    int32_t row_cnt{};
    int32_t page{};
    std::vector<_s_inbox_gitf_info> list_data;
    WIRE_FIELDS(errCd, row_cnt, page, list_data)
};

// A default-constructed request already means every gift, because gift_num starts at 0. To collect
// a single gift, such as number 17, set the field first.
struct P_InBox_Gift_Collect_REQ : Message<lcs_system::InBox_Gift_Collect_REQ> {
    int32_t gift_num{}; // 0 collects every gift
    WIRE_FIELDS(gift_num)
};

// Do not treat each nonzero errCd as a failure: a handler that returns early on 1 or 2 drops the
// valid list that came with it.
struct P_InBox_Gift_Collect_RES : Message<lcs_system::InBox_Gift_Collect_RES> {
    _e_lcs_err_t errCd{}; // 1 (some expired) and 2 (some over a limit) come with a valid list
    std::vector<_s_inbox_collect_info> list_data;
    WIRE_FIELDS(errCd, list_data)
};

struct P_Dailybonus_Collect_REQ : Message<lcs_system::Dailybonus_Collect_REQ> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_Dailybonus_Collect_RES : Message<lcs_system::Dailybonus_Collect_RES> {
    _e_lcs_err_t errCd{};
    _s_dailybonus_info data;
    WIRE_FIELDS(errCd, data)
};

// --- Shops, receipts and coupons

struct P_Gold_Shop_REQ : Message<lcs_system::Gold_Shop_REQ> {
    int32_t product_num{};
    WIRE_FIELDS(product_num)
};

struct P_Gold_Shop_RES : Message<lcs_system::Gold_Shop_RES> {
    _e_lcs_err_t errCd{};
    _s_shop_gold_info data;
    WIRE_FIELDS(errCd, data)
};

// Unlike the gold shop request, this one also needs an email address.
struct P_RP_Shop_REQ : Message<lcs_system::RP_Shop_REQ> {
    int32_t product_num{};
    QString email;
    WIRE_FIELDS(product_num, email)
};

struct P_RP_Shop_RES : Message<lcs_system::RP_Shop_RES> {
    _e_lcs_err_t errCd{};
    _s_shop_rp_info data;
    WIRE_FIELDS(errCd, data)
};

// The three receipt requests, AOS, IOS and Xsolla, differ in their fields: this one has signature
// and tid, IOS has is_end, and Xsolla has item_instance_id. Their replies have the same four
// fields but separate ids, and so are separate types.
struct P_Jewel_Shop_AOS_REQ : Message<lcs_system::Jewel_Shop_AOS_REQ> {
    QString product_id;
    int32_t price{};
    _e_platform platform{};
    QString receipt;
    QString signature;
    QString currencyCode;
    QString order_id;
    QString tid;
    WIRE_FIELDS(product_id, price, platform, receipt, signature, currencyCode, order_id, tid)
};

struct P_Jewel_Shop_AOS_RES : Message<lcs_system::Jewel_Shop_AOS_RES> {
    _e_lcs_err_t errCd{};
    QString product_id;
    int32_t price{};
    _s_shop_jewel_info data;
    WIRE_FIELDS(errCd, product_id, price, data)
};

struct P_RP_History_REQ : Message<lcs_system::RP_History_REQ> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_RP_History_RES : Message<lcs_system::RP_History_RES> {
    std::vector<_s_shop_rp_history> list_data;
    WIRE_FIELDS(list_data)
};

// Tells which currency, tournament and table are concerned but gives no amount, so a new balance
// has to be fetched with P_Get_Balance_REQ.
struct P_SYS_Release_Lock_INFO : Message<lcs_system::SYS_Release_Lock_INFO> {
    int64_t user_no{};
    int32_t tour_no{};
    int32_t table_no{};
    _e_currency currency{};
    WIRE_FIELDS(user_no, tour_no, table_no, currency)
};

struct P_SYS_Block_INFO : Message<lcs_system::SYS_Block_INFO> {
    // The same spelling stands in WIRE_FIELDS, so a rename must change both.
    int32_t bolck_day{};
    WIRE_FIELDS(bolck_day)
};

struct P_Jewel_Shop_Fail_REQ : Message<lcs_system::Jewel_Shop_Fail_REQ> {
    QString product_id;
    _e_platform platform{};
    QString receipt;
    QString order_id;
    // A plain integer, not an _e_lcs_err_t, so do not compare it with the lobby's error codes.
    int32_t err_no{};
    WIRE_FIELDS(product_id, platform, receipt, order_id, err_no)
};

struct P_Jewel_Shop_Fail_RES : Message<lcs_system::Jewel_Shop_Fail_RES> {
    _e_lcs_err_t errCd{};
    WIRE_FIELDS(errCd)
};

// A receipt is sent in pieces, one to a request.
struct P_Jewel_Shop_IOS_REQ : Message<lcs_system::Jewel_Shop_IOS_REQ> {
    QString product_id;
    int32_t price{};
    _e_platform platform{};
    QString receipt;
    QString currencyCode;
    QString order_id;
    // Starts out false and marks the last piece: a receipt in three requests carries false, false,
    // true, and one that fits in a single request carries true. There is no piece index, so the
    // requests must go out in order.
    bool is_end{};
    WIRE_FIELDS(product_id, price, platform, receipt, currencyCode, order_id, is_end)
};

struct P_Jewel_Shop_IOS_RES : Message<lcs_system::Jewel_Shop_IOS_RES> {
    _e_lcs_err_t errCd{};
    QString product_id;
    int32_t price{};
    _s_shop_jewel_info data;
    WIRE_FIELDS(errCd, product_id, price, data)
};

struct P_Jewel_Shop_Xsolla_REQ : Message<lcs_system::Jewel_Shop_Xsolla_REQ> {
    QString product_id;
    int32_t price{};
    _e_platform platform{};
    QString receipt;
    QString currencyCode;
    QString order_id;
    QString item_instance_id;
    WIRE_FIELDS(product_id, price, platform, receipt, currencyCode, order_id, item_instance_id)
};

struct P_Jewel_Shop_Xsolla_RES : Message<lcs_system::Jewel_Shop_Xsolla_RES> {
    _e_lcs_err_t errCd{};
    QString product_id;
    int32_t price{};
    _s_shop_jewel_info data;
    WIRE_FIELDS(errCd, product_id, price, data)
};

struct P_SYS_Coupon_REQ : Message<lcs_system::SYS_Coupon_REQ> {
    QString coupon_no;
    WIRE_FIELDS(coupon_no)
};

struct P_SYS_Coupon_RES : Message<lcs_system::SYS_Coupon_RES> {
    _e_lcs_err_t errCd{};
    QString coupon_no;
    int32_t count{};
    int32_t time{};
    WIRE_FIELDS(errCd, coupon_no, count, time)
};

// --- Live events and gift push

struct P_Live_Event_REQ : Message<lcs_system::Live_Event_REQ> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

// Has an error code, which P_Live_Event_Info_RES lacks, and its list holds another record type, so
// the two replies cannot share a handler as they stand.
struct P_Live_Event_RES : Message<lcs_system::Live_Event_RES> {
    _e_lcs_err_t errCd{};
    std::vector<_s_live_event> list;
    WIRE_FIELDS(errCd, list)
};

struct P_Live_Event_Info_REQ : Message<lcs_system::Live_Event_Info_REQ> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};

struct P_Live_Event_Info_RES : Message<lcs_system::Live_Event_Info_RES> {
    std::vector<_s_live_event_info> list;
    WIRE_FIELDS(list)
};

// Arrival is the whole message. The new counts come from P_InBox_Cnt_REQ, the entries from
// P_InBox_List_REQ.
struct P_Gift_Reload_INFO : Message<lcs_system::Gift_Reload_INFO> {
    int32_t nothing{};
    WIRE_FIELDS(nothing)
};
