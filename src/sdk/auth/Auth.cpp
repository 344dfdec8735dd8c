#include "sdk/auth/Auth.h"

#include "framework/JQDebug.h"
#include "sdk/Services.h"
#include "sdk/Util.h"
#include "sdk/auth/Providers.h"
#include "sdk/log/Log.h"

namespace sarveth::Auth {
namespace {

std::unique_ptr<IAuth> Pick(Platform platform) {
    std::unique_ptr<IAuth> provider = MakeProvider(platform);
    if (provider) {
        Log::Instance().SendKitLog("Core_AuthKit");
    } else {
        const Result missing{ErrorCode::AuthClassLoaderNotFindTargetClass, Result::Error_Sarveth,
                             "AuthClassLoaderNotFindTargetClass"};
        JQDebug::LogErr(kLog, missing.ToString());
    }
    return provider;
}

QString NameOf(Platform platform) {
    static const QStringList names{"Google", "FaceBook", "EMail", "Device", "IosGameCenter", "UserID", "IosGoogle"};
    return names.value(static_cast<int>(platform));
}

void LogAccount(const QString& detailId, QJsonObject fields) {
    fields.insert("gamecode", Backend::TitleId());
    Log::Instance().SendGameLog("sarveth_account", detailId, fields, [](const LogResult& result) {
        if (!result.IsSuccess())
            JQDebug::Log(kLog, result.ToString());
    });
}

void RecordFirstLogin() {
    LogAccount("check", {{"check_type", 1}});
    const QJsonObject data{{"FirstLogin", Clock::UtcNow().toLocalTime().toString("yyMMddHH")}};
    Backend::Call(
        "UpdateData", {{"data", data}},
        [](const QJsonObject&) { JQDebug::Log(kLog, "Player login statistics update"); },
        [](const BackendError& error) { JQDebug::Log(kLog, "Player login statistics fail :: {0}", error.Report()); });
}

void RefreshLinkedIds() {
    Util::GetPlayerCIDInfo([session = Backend::SessionNumber()](const PlayerCIDInfo& ids) {
        if (session == Backend::SessionNumber())
            Util::PlayerCIDInfo = ids;
    });
}

// One after the other, so that the link has one outcome: the first failure, or else success. The linked ids are read
// only after the last of them, so that the record that is kept no longer lists a device that was just detached.
void DetachDevices(QStringList providers, Result outcome, Callback<LinkResult> callback) {
    if (providers.isEmpty()) {
        RefreshLinkedIds();
        return Report(callback, outcome);
    }
    const QString provider = providers.takeFirst();
    const auto next = [=](const Result& result) {
        DetachDevices(providers, outcome.IsSuccess() ? result : outcome, callback);
    };
    Backend::Call(
        "Unlink", {{"provider", provider}},
        [next](const QJsonObject&) { next(Result::Success("Link Account Success")); },
        [next](const BackendError& error) { next(error.WithReport(ErrorCode::LinkFail)); });
}

// A function that fails by itself, as it does for an account without a contact address, is reported as a failure:
// the player would otherwise wait for a mail that never comes.
void SendMail(const QString& function, const QJsonObject& parameters, const QString& successText,
              Callback<EMailResult> callback) {
    Backend::RunFunction(
        {{"name", function}, {"parameters", parameters}},
        [=](const QJsonValue&) { Report(callback, Result::Success(successText)); },
        [=](const BackendError& error) { Report(callback, error.WithReport(ErrorCode::SendRecoveryEmailError)); });
}

} // namespace

void LoginPlatform(Platform platform, Callback<AuthResult> callback, const QString& id, const QString& password) {
    if (const auto provider = Pick(platform))
        provider->LoginPlatform(std::move(callback), id, password);
}

void LinkPlatform(Platform platform, Callback<LinkResult> callback, const QString& id, const QString& password) {
    if (const auto provider = Pick(platform))
        provider->LinkPlatform(std::move(callback), id, password);
}

void UnlinkPlatform(Platform platform, Callback<LinkResult> callback) {
    if (const auto provider = Pick(platform))
        provider->UnlinkPlatform(std::move(callback));
}

void LogOutPlatform(Platform platform) {
    if (const auto provider = Pick(platform))
        provider->LogOut();
}

void RegisterAccount(Platform platform, const QString& id, const QString& password,
                     Callback<CreateAccountResult> callback) {
    const auto provider = Pick(platform);
    if (auto* registrar = dynamic_cast<IRegister*>(provider.get()))
        registrar->RegisterAccount(id, password, {}, std::move(callback));
}

void RegisterAccountWithDisplayName(Platform platform, const QString& id, const QString& password,
                                    Callback<CreateAccountResult> callback) {
    const auto provider = Pick(platform);
    if (auto* registrar = dynamic_cast<IRegister*>(provider.get()))
        registrar->RegisterAccount(id, password, id, std::move(callback));
}

void SetDisplayName(Platform platform, const QString& displayName, Callback<SetDisplayResult> callback) {
    const auto provider = Pick(platform);
    if (auto* registrar = dynamic_cast<IRegister*>(provider.get()))
        registrar->SetDisplayName(displayName, std::move(callback));
}

void RegisterEmailAccount(const QString& email, const QString& password, Callback<CreateAccountResult> callback) {
    JQDebug::Log(kLog, "Enter RegisterEmail");
    Backend::OpenSession(
        "Register", {{"email", email}, {"password", password}},
        [=](const QJsonObject& answer) { Report(callback, AccountCreated(answer, "Create Email Account Success")); },
        [=](const BackendError& error) { Report(callback, error.WithMessage()); });
    JQDebug::Log(kLog, "End Register");
}

void AddOrUpdateContactEmail(const QString& address, Callback<EMailResult> callback) {
    const auto added = [=](const QJsonObject&) {
        LogAccount("add_contactemail", {{"contact_email", address}});
        Report(callback, Result::Success("AddContactEmail Success"));
    };
    Backend::Call("SetContactEmail", {{"email", address}}, added, [=](const BackendError& error) {
        Report(callback, error.WithReport(ErrorCode::AddContactEmailError));
    });
}

void GetPlayerContactEmail(Callback<EMailResult> callback) {
    const auto read = [=](const QJsonObject& profile) {
        const QString address = profile["contactEmails"][0].toString();
        if (address.isEmpty())
            Report(callback,
                   {ErrorCode::Success, Result::Detail(ErrorCode::NoContactEmailAttached), "NoContactEmailAttached"});
        else
            Report(callback, EMailResult{Result::Success("GetContactEmail Success"), address});
    };
    Backend::Call("GetProfile", {}, read, [=](const BackendError& error) { Report(callback, error.WithReport()); });
}

void RemovePlayerContactEmail(Callback<EMailResult> callback) {
    Backend::Call(
        "RemoveContactEmail", {},
        [=](const QJsonObject&) { Report(callback, Result::Success("Remove Contact Email Success")); },
        [=](const BackendError& error) { Report(callback, error.WithReport()); });
}

void SendEmailFromTemplate(const QString& templateId, Callback<EMailResult> callback) {
    SendMail("SendEmailFromTemplate", {{"PlayFabId", Util::PlayfabID}, {"EmailTemplateId", templateId}},
             "SendEmailFromTemplate Success", std::move(callback));
}

void SendPWRecoveryEmail(const QString& templateId, Callback<EMailResult> callback) {
    SendMail("SendPasswordRecoveryEmail", {{"Username", Util::PlayerCIDInfo.UserID}, {"EmailTemplateId", templateId}},
             "SendRecoveryEmail Success", std::move(callback));
}

void OnLoginLogAuth(Platform platform, const QJsonObject& answer, Callback<AuthResult> callback) {
    const QString playerId = answer["playerId"].toString();
    Util::PlayfabID = playerId;
    Util::GetPlayerCIDInfo([=, session = Backend::SessionNumber()](const PlayerCIDInfo& ids) {
        if (session == Backend::SessionNumber())
            Util::PlayerCIDInfo = ids;
        const QString channelId = platform == Platform::EMail ? QString() : ids.GetCID(platform);
        const bool newlyCreated = answer["newlyCreated"].toBool();
        Util::SetGameDataToAndroid(playerId, Backend::TitleId());
        if (newlyCreated)
            RecordFirstLogin();
        LogAccount("login", {{"channel_type", NameOf(platform)}, {"channel_userid", channelId}, {"userid", playerId}});
        // A guest's channel id is its only credential, and a result's text may be shown or logged.
        const QString who = platform == Platform::Device ? NameOf(platform) : channelId;
        Report(callback, AuthResult{Result::Success("Login Success :: " + who),
                                    QDateTime::fromString(answer["lastLoginTime"].toString(), Qt::ISODate),
                                    newlyCreated, playerId, answer["sessionTicket"].toString()});
    });
}

void OnFailLogAuth(const BackendError& error, const Callback<AuthResult>& callback, bool cancelled) {
    LogAccount("login_fail", {{"code", error.number}, {"message", error.message}});
    Report(callback, error.WithMessage(cancelled ? ErrorCode::LoginUserCancelled : ErrorCode::Fail));
}

void OnAccountLink(Platform platform, Callback<LinkResult> callback) {
    const PlayerCIDInfo& held = Util::PlayerCIDInfo;
    // The log service knows the key by this spelling.
    LogAccount("link_account", {{"channel_type", NameOf(platform)}, {"cahnnel_userid", held.GetCID(platform)}});
    QStringList devices;
    if (!held.DeviceIDInfo.AndroidDeviceID.isEmpty())
        devices << "device";
    if (!held.DeviceIDInfo.IOSDeviceID.isEmpty())
        devices << "iosDevice";
    DetachDevices(devices, Result::Success({}), std::move(callback));
}

void OnAccountUnLink(Platform platform, const Callback<LinkResult>& callback) {
    RefreshLinkedIds();
    LogAccount("unlink_account",
               {{"channel_type", NameOf(platform)}, {"channel_userid", Util::PlayerCIDInfo.GetCID(platform)}});
    Report(callback, Result::Success("UnLink Account Success"));
}

CreateAccountResult AccountCreated(const QJsonObject& answer, const QString& message) {
    return {Result::Success(message), answer["playerId"].toString(), answer["sessionTicket"].toString()};
}

} // namespace sarveth::Auth
