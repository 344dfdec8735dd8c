#include "net/requests/AccountRequests.h"

#include "boot/AccountManager.h"
#include "boot/GameSettingManager.h"
#include "boot/device/TrackingManager.h"
#include "boot/tables/Countries.h"
#include "framework/Device.h"
#include "framework/JQDebug.h"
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
    _s_analysis_data device;
    device.account_ty = AccountManager::GetAccounTypeString(accountType);
    device.os_ty = GlobalFunction::GetOSType();
    device.device_model = GlobalFunction::GetDeviceModel();
    device.device_os_ver = GlobalFunction::GetOSVersion();
    device.sarveth_sdk_ver = sarveth::Util::Version;
    device.platform_ad_id = TrackingManager::Instance().GetADID();
    device.appVer = GlobalFunction::GetAppVersion();
    return device;
}

} // namespace

void AccountRequests::conn_P_LOGIN_REQ(const QString& playfabId, const QString& playfab_cId, AccountType accountType,
                                       _e_platform platformType, const QString& sessionTicket, uint8_t isRelogin) {
    P_CONN_Login_REQ request;
    request.playfab_id = playfabId;
    request.playfab_cid = playfab_cId;
    request.platform = platformType;
    request.sessionTicket = sessionTicket;
    request.is_relogin = isRelogin;
    request.token = sessionTicket;
    request.ip = GlobalFunction::GetMyIP();
    request.region = Region();
    request.analysisData = DescribeDevice(accountType);
    Send(request, Overlay::Spinner);

    const _s_analysis_data& device = request.analysisData;
    // Without the device id, which is all that it takes to sign in as the device's guest.
    JQDebug::Log(__func__, "{0} / {1} / {2} / {3} / {4} / {5} / {6} / {7} / {8}", playfabId, EnumName(accountType),
                 EnumName(platformType), EnumName(device.os_ty), device.device_model, device.device_os_ver,
                 device.sarveth_sdk_ver, device.platform_ad_id, isRelogin);
}

void AccountRequests::conn_P_CONN_Register_REQ(const QString& playfab_id, const QString& sessionTicket,
                                               const QString& playfab_cid, _e_platform type, const QString& login_type,
                                               const QString& email, const QString& agent_code) {
    P_CONN_Register_REQ request;
    request.string_playfab_id = playfab_id;
    request.sessionTicket = sessionTicket;
    request.string_playfab_cid = playfab_cid;
    request.byte_type = static_cast<uint8_t>(type);
    request.login_type = login_type;
    request.string_email = email;
    request.agent_code = agent_code;
    request.ip = GlobalFunction::GetMyIP();
    request.region = Region();
    request.language = static_cast<uint8_t>(GameSettingManager::Instance().GetLanguage());
    request.platform_ad_id = TrackingManager::Instance().GetADID();
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "{0}", login_type);
}

void AccountRequests::conn_P_CONN_Register_Before_REQ(AccountType accountType, const QString& agentCode) {
    P_CONN_Register_Before_REQ request;
    request.agent_code = agentCode;
    request.cid = GlobalFunction::GetDeviceCID();
    request.type = static_cast<uint8_t>(GlobalFunction::GetPlatform());
    request.ip = GlobalFunction::GetMyIP();
    AccountManager::Instance().accountType = accountType;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void AccountRequests::conn_P_Email_Validation_Before_REQ(const QString& email) {
    P_Email_Validation_Before_REQ request;
    request.email = email;
    Send(request, Overlay::None);
    JQDebug::Log(__func__, "{0}", email);
}

void AccountRequests::conn_P_Email_Validation_REQ() {
    Send(P_Email_Validation_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void AccountRequests::conn_P_Email_Confirm_REQ(const QString& email) {
    P_Email_Confirm_REQ request;
    request.email = email;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "email_");
}

void AccountRequests::conn_P_Email_Unlinked_REQ() {
    Send(P_Email_Unlinked_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void AccountRequests::conn_P_Email_Confirm_Check_REQ() {
    Send(P_Email_Confirm_Check_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void AccountRequests::conn_P_Email_PW_Reset_REQ(const QString& userID, _e_site site) {
    P_Email_PW_Reset_REQ request;
    request.id = userID;
    request.site_ver = static_cast<int32_t>(site);
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "[{0}] / [{1}]", userID, EnumName(site));
}

void AccountRequests::lcs_P_Server_Time_REQ(int64_t mcRelay_data) {
    P_Server_Time_REQ request;
    request.mcRelay_data = mcRelay_data;
    Send(request, Overlay::None);
    JQDebug::Log(__func__, "mcRelay_data_ [{0}]", mcRelay_data);
}

void AccountRequests::lcs_P_Check_Version_REQ() {
    Send(P_Check_Version_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void AccountRequests::lcs_P_Get_Balance_REQ(_e_currency currency, int32_t club_no, bool showLoading) {
    P_Get_Balance_REQ request;
    request.currency = static_cast<int8_t>(currency);
    request.club_no = club_no;
    Send(request, showLoading ? Overlay::Spinner : Overlay::None);
    JQDebug::Log(__func__, "currency [{0}] club_no [{1}]", EnumName(currency), club_no);
}

void AccountRequests::lcs_P_Edit_Avatar_REQ(const QString& country_code, uint8_t auto_img, int32_t var,
                                            const QString& img_name) {
    P_Edit_Avatar_REQ request;
    request.country_code = country_code;
    request.auto_img = auto_img;
    request.var = var;
    request.img_name = img_name;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "country_code_ [{0}] auto_img_ [{1}] var_[{2}]", country_code, auto_img, var);
}

void AccountRequests::lcs_P_Edit_NickName_Before_REQ() {
    Send(P_Edit_NickName_Before_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void AccountRequests::lcs_P_Edit_NickName_REQ(const QString& nick_name) {
    P_Edit_NickName_REQ request;
    request.nick_name = nick_name;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "nick_name_ [{0}]", nick_name);
}

void AccountRequests::lcs_P_Setting_Change_REQ(const QString& settingData) {
    P_Setting_Change_REQ request;
    request.settingData = settingData;
    Send(request, Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void AccountRequests::lcs_P_App_BackGround_REQ() {
    Send(P_App_BackGround_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}

void AccountRequests::lcs_P_App_Front_REQ() {
    Send(P_App_Front_REQ(), Overlay::Spinner);
    JQDebug::Log(__func__, "");
}
