/*
 * Registers a device's push token at the back end and keeps the player's switch there. On the
 * Google path the plug-in is asked for a token, the token is sent to the back end, the switch is
 * read or written, and last the token goes to attribution; an iOS token enters at the sending
 * step. The player's choice and the kept callback live in the interface object, which a platform's
 * Initialize replaces. Results go to the kept callback, or to the log if there is none.
 */
#include "sdk/push/Push.h"

#include "engine/Owner.h"
#include "engine/services/Format.h"
#include "framework/JQDebug.h"
#include "sdk/Backend.h"
#include "sdk/Services.h"
#include "sdk/log/Log.h"
#include "sdk/native/NativePlugin.h"

#include <optional>

namespace sarveth {
namespace {

constexpr auto kSwitch = "AllowedPush";
// Repeats after the first request. Initialize runs with 3, 2, 1 and 0 retries left, so an empty
// token is asked for four times before the registration fails.
constexpr int kTokenRetries = 3;

Result NotRegistered(const QString& message) {
    return {ErrorCode::Fail, Result::Detail(ErrorCode::RegistPushFirst), message};
}

Result NotInitialized() {
    return NotRegistered("Call RegistPush() First");
}

void LogPushResult(const Result& result) {
    PushResult record;
    // Copies the Result part alone, so no token is carried into the record that is logged.
    static_cast<Result&>(record) = result;
    JQDebug::Log(kLog, record.ToString());
}

// Nothing when the player has never had a switch.
void ReadSwitch(Callback<std::optional<PushOption>> onRead, Backend::OnError onError) {
    const auto read = [onRead](const QJsonObject& data) {
        // A missing statistic must stay distinct from Off: a stored 0 gives Off, while an absent
        // key or a value that is not a number gives nothing.
        const QJsonValue stored = data["statistics"][kSwitch];
        onRead(stored.isDouble() ? std::optional(PushOption{stored.toInt()}) : std::nullopt);
    };
    Backend::Call("GetStatistics", {}, read, std::move(onError));
}

// A device's token and the player's switch at the back end. Answers that come after its end are dropped.
class Registration : public Owner {
public:
    void Register(const QString& platform, const QString& token) {
        const auto registered = [this, platform, token](const QJsonObject&) {
            Log::Instance().SendGameLog("sarveth_push", "register_push",
                                        {{"platform", platform}, {"gamecode", Backend::TitleId()}});
            // A new sign-in must not turn back on the notifications that the player turned off.
            if (chosen)
                return Finish(token, *chosen);
            ReadSwitch(Guarded([this, token](std::optional<PushOption> stored) {
                           // The choice is looked at again, because the player may have made one
                           // during the read. After it comes the stored switch, and On if there is
                           // neither.
                           Finish(token, chosen.value_or(stored.value_or(PushOption::On)));
                       }),
                       OnError());
        };
        Backend::Call("RegisterPushToken", {{"platform", platform}, {"token", token}}, Guarded(registered), OnError());
    }

    // Changes the switch and leaves the token registered, so it needs no token to work.
    void UnregistPush() {
        StoreSwitch(PushOption::Off, [this] { Answer(Result::Success("Set Push Option Off")); });
    }

    // The switch is the account's, so a device that can turn it off must be able to turn it on again for the others.
    void FailWithoutToken(const Result& failure) {
        // Without a choice of On since the sign-in the stored switch is left alone, because it may
        // be an Off. The failure is the answer even when the switch is stored, as this device has
        // no token; if storing fails, the back end's error is answered instead.
        if (chosen == PushOption::On)
            StoreSwitch(PushOption::On, [this, failure] { Answer(failure); });
        else
            Answer(failure);
    }

    void Answer(const Result& result) const {
        // A copy, because the callback may set another one.
        if (const Callback<PushResult> callback = RegistCallBackResult)
            Report(callback, result);
        else
            LogPushResult(result);
    }

    Callback<PushResult> RegistCallBackResult;
    // What the player has chosen since the sign-in. Without a choice, a stored Off holds.
    std::optional<PushOption> chosen;

private:
    void Finish(const QString& token, PushOption option) {
        // Off ends here with no write and no answer: it was either read from the back end or
        // already sent there by UnregistPush.
        if (option == PushOption::Off)
            return Services::Get().attribution->SetPushToken(token);
        StoreSwitch(PushOption::On, [this, token] {
            Services::Get().attribution->SetPushToken(token);
            Answer(Result::Success(RegistCallBackResult ? "Set Push Option" : "Set Push Option ON"));
        });
    }

    void StoreSwitch(PushOption option, std::function<void()> stored) {
        Backend::Call("UpdateStatistics", {{"statistics", QJsonObject{{kSwitch, static_cast<int>(option)}}}},
                      Guarded([stored](const QJsonObject&) { stored(); }), OnError());
    }

    Backend::OnError OnError() {
        return Guarded([this](const BackendError& error) { Answer(error.WithReport()); });
    }
};

class GooglePush final : public Registration {
public:
    // The lambda may hold a bare this, because it is kept in this very object and OnGetFCMToken
    // looks it up in the current interface. An empty answer also replaces an older token.
    void Initialize(int retries = kTokenRetries) {
        GetPushToken([this, retries](const PushResult& result) {
            DeviceToken = result.PushToken;
            if (!DeviceToken.isEmpty())
                RegistPush();
            else if (retries > 0)
                Initialize(retries - 1);
            else
                FailWithoutToken(result);
        });
    }

    // One slot holds the callback, so an answer goes to whoever asked last.
    void GetPushToken(Callback<PushResult> callback) {
        PushTokenCallBackResult = std::move(callback);
        Services::Get().plugin->GetFCMToken(SarvethPushObject::Name, "OnGetFCMToken");
    }

    // Initialize comes back here, but only with a token, so the two cannot call each other without
    // end.
    void RegistPush() {
        if (DeviceToken.isEmpty())
            Initialize();
        else
            Register("google_FCM", DeviceToken);
    }

    Callback<PushResult> PushTokenCallBackResult;

private:
    QString DeviceToken;
};

// Null until an Initialize with a supported platform, and null again after one with any other.
// Replacing it also drops the old object's choice, its callback and its pending back-end answers.
std::unique_ptr<GooglePush> PushInterface;

bool RequireInterface() {
    if (!PushInterface)
        JQDebug::LogErr(kLog, NotInitialized().ToString());
    return PushInterface != nullptr;
}

} // namespace

QString PushResult::ToString() const {
    return Format("sarveth Push Result :: {0} DetailCode :: {1} Message :: {2} PushCode :: ", CodeName(), DetailCode,
                  Message);
}

// Google alone gets an interface. The plug-in is told the object's name before that is decided, so
// that an iOS token finds its receiver too.
void Push::Initialize(PushPlatform platform) {
    Services::Get().plugin->SetPushObject(SarvethPushObject::Name);
    PushInterface = platform == PushPlatform::Google ? std::make_unique<GooglePush>() : nullptr;
    if (!PushInterface)
        return JQDebug::Log(kLog, "[Auth ClassLoader] Not supported platform");
    Log::Instance().SendKitLog("Core_PushKit");
    PushInterface->Initialize();
}

void Push::Initialize() {
    if (PushInterface)
        PushInterface->Initialize();
    else
        LogPushResult(NotInitialized());
}

bool Push::GetPushInterface() {
    return PushInterface != nullptr;
}

void Push::SetPushNotification(PushOption option, Callback<PushResult> callback) {
    if (!PushInterface)
        return Report(callback, NotInitialized());
    // An empty callback leaves the kept one in place.
    if (callback)
        PushInterface->RegistCallBackResult = std::move(callback);
    // Any value but On, Error included, counts as Off, as in the branch below. It is set before
    // the calls, because a registration under way reads it when its answers come.
    PushInterface->chosen = option == PushOption::On ? PushOption::On : PushOption::Off;
    if (option == PushOption::On)
        PushInterface->RegistPush();
    else
        PushInterface->UnregistPush();
}

void Push::GetPushNotification(Callback<PushResult> callback) {
    if (!PushInterface)
        return Report(callback, NotInitialized());
    const auto read = [callback](std::optional<PushOption> stored) {
        // The interface is tested again, as it may have been replaced by null during the read. The
        // answer does not wait for the new registration and gives On, the value that one falls
        // back to.
        if (!stored && PushInterface)
            PushInterface->RegistPush();
        Report(callback, PushResult{Result::Success("Push Setting Done"), stored.value_or(PushOption::On), {}});
    };
    ReadSwitch(read, [callback](const BackendError& error) { Report(callback, error.WithMessage()); });
}

void Push::GetPushToken(Callback<PushResult> callback) {
    if (RequireInterface())
        PushInterface->GetPushToken(std::move(callback));
}

void Push::SendPushNotification(const QString& playerId, const QString& title, const QString& message) {
    if (!RequireInterface())
        return;
    const auto sent = [playerId](const QJsonValue&) {
        Log::Instance().SendGameLog("sarveth_push", "send_localpush",
                                    {{"gamecode", Backend::TitleId()}, {"receiver_id", playerId}});
    };
    const auto send = [=](const QJsonObject& titleData) {
        // Title data without this key means that nothing is sent. The number is read through a
        // variant, which takes 12 and "12" alike; QJsonValue::toInt would turn the text into 0.
        const QJsonValue revision = titleData["data"]["PushRevisionNumber"];
        if (revision.isUndefined())
            return;
        const QJsonObject parameters{{"targetID", playerId}, {"title", title}, {"message", message}};
        Backend::RunFunction(
            {{"name", "TargetSendPush"}, {"revision", revision.toVariant().toInt()}, {"parameters", parameters}}, sent,
            [](const BackendError& error) { JQDebug::Log(kLog, "Send Push Failed :: {0}", error.Report()); });
    };
    Backend::Call("GetTitleData", {}, send, [](const BackendError& error) {
        JQDebug::Log(kLog, "Got error getting titleData:{0}", error.Report());
    });
}

void SarvethPushObject::OnGetFCMToken(const QString& token) {
    if (!RequireInterface())
        return;
    // An empty token still has to reach the callback as a failure, because Initialize's retries
    // start from there.
    const Result outcome =
        token.isEmpty() ? NotRegistered("Regist Push First") : Result::Success("Get Push Token Success");
    // A copy, because Initialize's callback may ask for a token again and so overwrite the stored
    // one while it is running.
    const Callback<PushResult> callback = PushInterface->PushTokenCallBackResult;
    Report(callback, PushResult{outcome, PushOption::Error, token});
}

void SarvethPushObject::OnIOSRegisterPush(const QString& token) {
    if (token.isEmpty())
        return LogPushResult(NotRegistered("Token is Null"));
    // Used when Initialize has made no interface, as on iOS. It has no callback and no choice, so
    // its results are logged and the stored switch decides, or On if there is none.
    static Registration withoutInterface;
    (PushInterface ? *PushInterface : withoutInterface).Register("ios_APNS", token);
}

} // namespace sarveth
