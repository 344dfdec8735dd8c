#include "net/requests/AccountRequests.h"

#include "boot/AccountManager.h"
#include "boot/GameSettingManager.h"
#include "boot/device/TrackingManager.h"
#include "boot/tables/Countries.h"
#include "framework/Device.h"
#include "protocol/EnumName.h"
#include "protocol/lobby/AccountMessages.h"
#include "protocol/lobby/LoginMessages.h"
#include "sdk/Util.h"

namespace {

QString Region() {
    const QString country = AccountManager::Instance().GetCountryCode();
    return country.isEmpty() ? Countries::all.at(GlobalFunction::GetNationalCodeBySystemLanguage()).code : country;
}

_s_analysis_data DescribeDevice(AccountType accountType) {
    return {.account_ty = AccountManager::GetAccounTypeString(accountType),
            .os_ty = GlobalFunction::GetOSType(),
            .device_model = GlobalFunction::GetDeviceModel(),
            .sarveth_sdk_ver = sarveth::Util::Version,
            .device_os_ver = GlobalFunction::GetOSVersion(),
            .platform_ad_id = TrackingManager::Instance().GetADID(),
            .appVer = GlobalFunction::GetAppVersion()};
}

} // namespace

void AccountRequests::conn_P_LOGIN_REQ(const QString& playfabId, const QString& playfab_cId, AccountType accountType,
                                       _e_platform platformType, const QString& sessionTicket, uint8_t isRelogin) {
    const P_CONN_Login_REQ request{.playfab_id = playfabId,
                                   .playfab_cid = playfab_cId,
                                   .platform = platformType,
                                   .token = sessionTicket,
                                   .ip = GlobalFunction::GetMyIP(),
                                   .region = Region(),
                                   .is_relogin = isRelogin,
                                   .sessionTicket = sessionTicket,
                                   .analysisData = DescribeDevice(accountType)};
    const _s_analysis_data& device = request.analysisData;
    // Without the device id, which is all that it takes to sign in as the device's guest.
    Send(__func__, request, Overlay::Spinner, "{0} / {1} / {2} / {3} / {4} / {5} / {6} / {7} / {8}", playfabId,
         EnumName(accountType), EnumName(platformType), EnumName(device.os_ty), device.device_model,
         device.device_os_ver, device.sarveth_sdk_ver, device.platform_ad_id, isRelogin);
}

void AccountRequests::conn_P_CONN_Register_REQ(const QString& playfab_id, const QString& sessionTicket,
                                               const QString& playfab_cid, _e_platform type, const QString& login_type,
                                               const QString& email, const QString& agent_code) {
    Send(__func__,
         P_CONN_Register_REQ{.string_playfab_id = playfab_id,
                             .string_playfab_cid = playfab_cid,
                             .byte_type = static_cast<uint8_t>(type),
                             .login_type = login_type,
                             .string_email = email,
                             .agent_code = agent_code,
                             .ip = GlobalFunction::GetMyIP(),
                             .region = Region(),
                             .language = static_cast<uint8_t>(GameSettingManager::Instance().GetLanguage()),
                             .sessionTicket = sessionTicket,
                             .platform_ad_id = TrackingManager::Instance().GetADID()},
         Overlay::Spinner, "{0}", login_type);
}

void AccountRequests::conn_P_CONN_Register_Before_REQ(AccountType accountType, const QString& agentCode) {
    const P_CONN_Register_Before_REQ request{.cid = GlobalFunction::GetDeviceCID(),
                                             .type = static_cast<uint8_t>(GlobalFunction::GetPlatform()),
                                             .ip = GlobalFunction::GetMyIP(),
                                             .agent_code = agentCode};
    AccountManager::Instance().accountType = accountType;
    Send(__func__, request, Overlay::Spinner);
}

void AccountRequests::conn_P_Email_Validation_Before_REQ(const QString& email) {
    Send(__func__, P_Email_Validation_Before_REQ{.email = email}, Overlay::None, "{0}", email);
}

void AccountRequests::conn_P_Email_Validation_REQ() {
    Send(__func__, P_Email_Validation_REQ{}, Overlay::Spinner);
}

void AccountRequests::conn_P_Email_Confirm_REQ(const QString& email) {
    Send(__func__, P_Email_Confirm_REQ{.email = email}, Overlay::Spinner, "email_");
}

void AccountRequests::conn_P_Email_Unlinked_REQ() {
    Send(__func__, P_Email_Unlinked_REQ{}, Overlay::Spinner);
}

void AccountRequests::conn_P_Email_Confirm_Check_REQ() {
    Send(__func__, P_Email_Confirm_Check_REQ{}, Overlay::Spinner);
}

void AccountRequests::conn_P_Email_PW_Reset_REQ(const QString& userID, _e_site site) {
    Send(__func__, P_Email_PW_Reset_REQ{.id = userID, .site_ver = static_cast<int32_t>(site)}, Overlay::Spinner,
         "[{0}] / [{1}]", userID, EnumName(site));
}

void AccountRequests::lcs_P_Server_Time_REQ(int64_t mcRelay_data) {
    Send(__func__, P_Server_Time_REQ{.mcRelay_data = mcRelay_data}, Overlay::None, "mcRelay_data_ [{0}]", mcRelay_data);
}

void AccountRequests::lcs_P_Check_Version_REQ() {
    Send(__func__, P_Check_Version_REQ{}, Overlay::Spinner);
}

void AccountRequests::lcs_P_Get_Balance_REQ(_e_currency currency, int32_t club_no, bool showLoading) {
    Send(__func__, P_Get_Balance_REQ{.currency = static_cast<int8_t>(currency), .club_no = club_no},
         showLoading ? Overlay::Spinner : Overlay::None, "currency [{0}] club_no [{1}]", EnumName(currency), club_no);
}

void AccountRequests::lcs_P_Edit_Avatar_REQ(const QString& country_code, uint8_t auto_img, int32_t var,
                                            const QString& img_name) {
    Send(__func__,
         P_Edit_Avatar_REQ{.country_code = country_code, .auto_img = auto_img, .var = var, .img_name = img_name},
         Overlay::Spinner, "country_code_ [{0}] auto_img_ [{1}] var_[{2}]", country_code, auto_img, var);
}

void AccountRequests::lcs_P_Edit_NickName_Before_REQ() {
    Send(__func__, P_Edit_NickName_Before_REQ{}, Overlay::Spinner);
}

void AccountRequests::lcs_P_Edit_NickName_REQ(const QString& nick_name) {
    Send(__func__, P_Edit_NickName_REQ{.nick_name = nick_name}, Overlay::Spinner, "nick_name_ [{0}]", nick_name);
}

void AccountRequests::lcs_P_Setting_Change_REQ(const QString& settingData) {
    Send(__func__, P_Setting_Change_REQ{.settingData = settingData}, Overlay::Spinner);
}

void AccountRequests::lcs_P_App_BackGround_REQ() {
    Send(__func__, P_App_BackGround_REQ{}, Overlay::Spinner);
}

void AccountRequests::lcs_P_App_Front_REQ() {
    Send(__func__, P_App_Front_REQ{}, Overlay::Spinner);
}
