/*
 * Builds the log service's request text and posts it, either at once or from a queue.
 * HttpCallQueue holds a value only until the first Update, which posts what is held and then
 * removes the queue itself. From then on MakeApiCall posts directly, and StepsDue stops asking for
 * frames. Both ways end in Post, which hands the answer's text to the callback.
 */
#include "sdk/log/SarvethHttp.h"

#include "engine/services/Http.h"
#include "framework/Device.h"
#include "framework/JQDebug.h"
#include "sdk/Backend.h"
#include "sdk/Services.h"
#include "sdk/Util.h"
#include "sdk/log/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace sarveth {
namespace {

// Writes one text as a JSON value. QJsonDocument takes only an array or an object, so the text
// goes into an array of one and the brackets are cut off: ab becomes ["ab"], then "ab" with its
// quotes. A null text is written as null, an empty one as "".
QByteArray JsonText(const QString& text) {
    const QJsonArray holder{text.isNull() ? QJsonValue() : QJsonValue(text)};
    return QJsonDocument(holder).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

// Written by hand because the log service takes the members in this order, and QJsonObject sorts them.
QByteArray RequestText(const QString& logId, const QString& detailId, const QJsonObject& fields) {
    const QLocale locale = QLocale::system();
    const QString language = QLocale::languageToString(locale.language());
    // The time is Seoul's whatever the device's zone, but the date is written in the short form of
    // the system's locale.
    const QDateTime now = Util::ToSeoulTime(Clock::UtcNow());
    const std::pair<const char*, QString> members[]{
        {"I_LogId", logId},
        {"I_LogDetailId", detailId},
        {"I_CountryCD", language},
        {"I_PID", Util::PlayfabID},
        {"I_GameVersion", GlobalFunction::GetAppVersion()},
        {"I_UDID", GlobalFunction::GetDeviceCID()},
        {"I_PlatformADID", Log::Instance().udid},
        {"I_OS", "1"},
        {"I_DeviceOSVersion", GlobalFunction::GetOSVersion()},
        {"I_DeviceModel", GlobalFunction::GetDeviceModel()},
        {"I_TimeZone", locale.toString(now.date(), QLocale::ShortFormat) + now.toString(" HH:mm:ss")},
        {"I_LanguageCD", language},
        {"I_SDKVersion", Util::Version},
        {"I_ConnectIP", Util::GetIP},
        {"I_LocalIP", Util::GetLocalIP},
        {"I_GameCode", Backend::TitleId()},
        {"I_LogDes", QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact))},
    };
    QByteArrayList written;
    for (const auto& [key, value] : members)
        written << JsonText(key) + ':' + JsonText(value);
    return "body={" + written.join(',') + '}';
}

} // namespace

void SarvethHttp::MakeApiCall(const QString& endpoint, const QString& baseAddress, const QString& logId,
                              const QString& detailId, const QJsonObject& fields, Callback<QString> callback) {
    // The request text is made now, even if the post is held, so its time and player id are those
    // of the event.
    Container container{endpoint, baseAddress + endpoint, RequestText(logId, detailId, fields), std::move(callback)};
    if (!HttpCallQueue)
        return Post(container);
    // A held post to the same endpoint is dropped together with its callback, which then never
    // runs. Of two early posts with an empty endpoint, only the second is sent.
    std::erase_if(*HttpCallQueue, [&](const Container& held) { return held.ApiEndpoint == endpoint; });
    HttpCallQueue->push_back(std::move(container));
}

void SarvethHttp::Get(const QString& address, Callback<QString> callback) {
    Http::Get(address).Then(this, [callback](const HttpResponse& response) {
        // An error status replaces the body, so a 404 arrives as the text "404".
        Report(callback, response.status >= 400 ? QString::number(response.status) : QString::fromUtf8(response.body));
    });
}

void SarvethHttp::Update() {
    if (!HttpCallQueue)
        return;
    for (const Container& container : *HttpCallQueue)
        Post(container);
    // Leaves no queue at all, not an empty one, and that is what switches MakeApiCall to direct
    // posts.
    HttpCallQueue.reset();
}

void SarvethHttp::Post(const Container& container) {
    Http::Post(container.FullUrl, container.Payload, {{"Content-Type", "application/json"}}, 0, Http::Lane::EventLog)
        .Then(this, [callback = container.callback](const HttpResponse& response) {
            const QString text = QString::fromUtf8(response.body);
            JQDebug::Log(kLog, "Response Text :: {0}", text);
            Report(callback, text);
        });
}

} // namespace sarveth
