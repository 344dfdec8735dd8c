#pragma once

#include "net/requests/RequestSender.h"
#include "protocol/WireEnums.h"

#include <QString>

#include <cstdint>

enum class AccountType : int32_t;

// Logging in, registering, the account's e-mail, profile, settings and balances, and the state of the app.
class AccountRequests : public virtual RequestSender {
public:
    void conn_P_LOGIN_REQ(const QString& playfabId, const QString& playfab_cId, AccountType accountType,
                          _e_platform platformType, const QString& sessionTicket, uint8_t isRelogin);
    void conn_P_CONN_Register_REQ(const QString& playfab_id, const QString& sessionTicket, const QString& playfab_cid,
                                  _e_platform type, const QString& login_type, const QString& email,
                                  const QString& agent_code);
    // Also stores the account type, for the registration that follows.
    void conn_P_CONN_Register_Before_REQ(AccountType accountType, const QString& agentCode);
    void conn_P_Email_Validation_Before_REQ(const QString& email);
    void conn_P_Email_Validation_REQ();
    void conn_P_Email_Confirm_REQ(const QString& email);
    void conn_P_Email_Unlinked_REQ();
    void conn_P_Email_Confirm_Check_REQ();
    void conn_P_Email_PW_Reset_REQ(const QString& userID, _e_site site);
    // The time is in 100 ns ticks since 0001-01-01 UTC; the answer echoes it.
    void lcs_P_Server_Time_REQ(int64_t mcRelay_data);
    void lcs_P_Check_Version_REQ();
    void lcs_P_Get_Balance_REQ(_e_currency currency, int32_t club_no, bool showLoading);
    void lcs_P_Edit_Avatar_REQ(const QString& country_code, uint8_t auto_img, int32_t var, const QString& img_name);
    void lcs_P_Edit_NickName_Before_REQ();
    void lcs_P_Edit_NickName_REQ(const QString& nick_name);
    void lcs_P_Setting_Change_REQ(const QString& settingData);
    void lcs_P_App_BackGround_REQ();
    void lcs_P_App_Front_REQ();
};
