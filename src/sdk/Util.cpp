#include "sdk/Util.h"

#include "engine/services/Settings.h"
#include "framework/JQDebug.h"
#include "sdk/Backend.h"
#include "sdk/Services.h"
#include "sdk/auth/Auth.h"
#include "sdk/auth/SignInServices.h"
#include "sdk/log/Log.h"
#include "sdk/log/SarvethHttp.h"
#include "sdk/native/NativePlugin.h"
#include "sdk/native/SarvethGameObject.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QNetworkInterface>
#include <QTimeZone>

namespace sarveth::Util {
namespace {

Zone sarvethZone = Zone::QA;

// The lookup hands over whatever it got, an error status too, and QHostAddress would take "404" for 0.0.1.148.
void KeepPublicAddress(const QString& answer) {
    const QString text = answer.trimmed();
    if ((text.count('.') == 3 || text.contains(':')) && !QHostAddress(text).isNull())
        GetIP = text;
}

// The first of the device's own IPv4 addresses, empty when it has none. They are read from the interfaces, since
// resolving the host's own name can stall the frame.
QString FirstLocalAddress() {
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    return {};
}

sarveth::PlayerCIDInfo ReadLinkedIds(const QJsonObject& account) {
    const QJsonValue links = account["links"];
    return {.PID = account["playerId"].toString(),
            .DeviceID = links["device"].toString(),
            .EmailID = account["email"].toString(),
            .FaceBookID = links["social"].toString(),
            .GoogleID = links["google"].toString(),
            .IosGameCenterID = links["gameCenter"].toString(),
            .UserID = account["userId"].toString(),
            .DeviceIDInfo = {links["device"].toString(), links["iosDevice"].toString()}};
}

void SignOut(const std::vector<Platform>& platforms) {
    for (const Platform platform : platforms)
        Auth::LogOutPlatform(platform);
    PlayfabID.clear();
    PlayerCIDInfo = {};
    Backend::ForgetAllCredentials();
}

} // namespace

bool CreateSarvethGameObject(Zone zone) {
    sarvethZone = zone;
    const Settings::Values& settings = Settings::Get();
    SarvethHttp::Instance().Get(settings.publicIpLookup, KeepPublicAddress);
    GetLocalIP = FirstLocalAddress();
    if (GetLocalIP.isEmpty())
        JQDebug::LogErr(kLog, "No network adapters with an IPv4 address in the system!");

    NativePlugin& plugin = *Services::Get().plugin;
    plugin.SetSelfAuth(settings.identityPage);
    plugin.SetCouponURL(settings.couponPage);
    plugin.SetTermsURL(settings.termsPage);
    plugin.SetNoticeURL(settings.noticePage);
    if (!settings.browseList.isEmpty())
        plugin.SetBrowseList(settings.browseList);
    return plugin.SetCallBackObject(SarvethGameObject::Instance().Name);
}

Zone GetZone() {
    return sarvethZone;
}

void GetCountry(Callback<CountryInfo> callback) {
    const auto read = [callback](const QJsonObject& profile) {
        const QJsonValue location = profile["locations"][0];
        Report(callback, CountryInfo{location["country"].toString(), {}, location["continent"].toString()});
    };
    Backend::Call("GetProfile", {}, read, [callback](const BackendError&) { Report(callback, CountryInfo{}); });
}

void GetPlayerCIDInfo(Callback<sarveth::PlayerCIDInfo> callback) {
    Backend::Call(
        "GetAccount", {}, [callback](const QJsonObject& account) { Report(callback, ReadLinkedIds(account)); },
        [callback](const BackendError&) { Report(callback, sarveth::PlayerCIDInfo{}); });
}

void SetSegmentData(const QMap<QString, int32_t>& segments, Callback<Result> callback) {
    if (segments.isEmpty()) {
        const ErrorCode code = ErrorCode::ParametersCanNotBeZero;
        return Report(callback, {code, Result::Detail(code), "Parameter can not be zero"});
    }
    QJsonObject statistics;
    for (const auto& [name, value] : segments.asKeyValueRange())
        statistics.insert(name, value);
    Backend::Call(
        "UpdateStatistics", {{"statistics", statistics}},
        [callback](const QJsonObject&) { Report(callback, Result::Success("Set Segment Success")); },
        [callback](const BackendError& error) {
            Report(callback, {ErrorCode::Fail, Result::Error_Sarveth + error.number, error.message});
        });
}

void SetGameDataToAndroid(const QString& playerId, const QString& titleId) {
    Services::Get().plugin->SetPID(playerId);
    Services::Get().plugin->SetTitleID(titleId);
}

void LogOut(std::vector<Platform> platforms) {
    const QJsonObject fields{{"gamecode", Backend::TitleId()}, {"userid", PlayfabID}};
    if (PlayfabID.isEmpty()) {
        Log::Instance().SendGameLog("sarveth_account", "logout", fields);
        return SignOut(platforms);
    }
    // A slow answer must not end the session of somebody who has signed in meanwhile.
    const auto written = [platforms, session = Backend::SessionNumber()](const Result& result) {
        if (result.DetailCode != Log::RefusedByLogService && session == Backend::SessionNumber())
            SignOut(platforms);
    };
    Log::Instance().SendGameLog("sarveth_account", "logout", fields, written);
}

void LoginToDevicePlatform(Callback<DeviceLoginInfo> callback) {
    GoogleSignIn& google = *Services::Get().google;
    google.Activate({});
    google.Authenticate([callback](bool success, const QString& error) {
        Report(callback, DeviceLoginInfo{Platform::Google, success, error});
    });
}

QDateTime ToSeoulTime(const QDateTime& utc) {
    static const QTimeZone seoul("Asia/Seoul");
    return seoul.isValid() ? utc.toTimeZone(seoul) : utc.toOffsetFromUtc(9 * 3600);
}

} // namespace sarveth::Util
