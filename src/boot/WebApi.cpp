/*
 * Posts form calls to the game's web API and turns each response into a WebAnswer. Plain calls and
 * picture uploads both build their fields with MakeForm and pass the response through ReadAnswer,
 * where a JsonReader decides whether the JSON holds a usable "result". Addresses, player number
 * and session key are read when a call is made, so a later change of them reaches the next call
 * only.
 */
#include "boot/WebApi.h"

#include "boot/AccountManager.h"
#include "boot/GameConfig.h"
#include "engine/services/Http.h"
#include "framework/JQDebug.h"

#include <QJsonArray>

int64_t JsonReader::Long(const QString& key) const {
    const QJsonValue value = _json[key];
    // Whatever is no whole number reads as the fallback, so two fallbacks tell.
    Require(value.toInteger(0) == value.toInteger(1));
    // A text such as "7" is not converted: the two fallbacks above differ, the reader becomes
    // unusable, and this returns 0.
    return value.toInteger();
}

int32_t JsonReader::Int(const QString& key) const {
    const int64_t value = Long(key);
    // A whole number beyond 32 bits, such as 3000000000, passes Long but is refused here and reads
    // as 0 instead of a wrapped value.
    Require(std::in_range<int32_t>(value));
    return std::in_range<int32_t>(value) ? static_cast<int32_t>(value) : 0;
}

QString JsonReader::Text(const QString& key) const {
    Require(_json[key].isString());
    return _json[key].toString();
}

std::vector<JsonReader> JsonReader::List(const QString& key) const {
    Require(_json[key].isArray());
    std::vector<JsonReader> rows;
    for (const QJsonValue row : _json[key].toArray()) {
        Require(row.isObject());
        // A row that is no object still gets an entry, with nothing in it, so that positions match
        // the array. Taking over the parent's flag means that a bad key read later in a row also
        // spoils the parent.
        rows.emplace_back(row.toObject())._usable = _usable;
    }
    return rows;
}

namespace {

const QString& AddressOf(WebApi::Endpoint endpoint) {
    // Indexed by Endpoint, so the order must be that of the enum and a new endpoint needs its
    // address at the same place. Pointers are kept because the table is built once, while the
    // addresses themselves may change.
    static const QString* const addresses[] = {&GameConfig::config_url, &GameConfig::user_url, &GameConfig::profile_url,
                                               &GameConfig::inbox_url,  &GameConfig::club_url, &GameConfig::data_url,
                                               &GameConfig::event_url};
    return *addresses[static_cast<size_t>(endpoint)];
}

Http::Form MakeForm(int operation, bool asPlayer, const WebApi::Fields& fields) {
    Http::Form form{{"p", QString::number(operation)}};
    if (asPlayer) {
        const AccountManager& account = AccountManager::Instance();
        form.emplace_back("userNo", QString::number(account.userNumber));
        form.emplace_back("loginSessionKey", account.sessionKey);
    }
    for (const auto& [name, value] : fields)
        form.emplace_back(name, FormatValue(value, {}));
    return form;
}

WebAnswer ReadAnswer(const HttpResponse& response) {
    WebAnswer answer{.error = response.error, .json = response.Json()};
    // This reader has its own flag, so the verdict below covers "result" alone; a caller's reader
    // judges the keys that it reads. A missing "result" reads as 0, the value of success, and only
    // the error set below keeps Succeeded false.
    const JsonReader reader = answer.Reader();
    answer.result = reader.Int("result");
    // A transport failure keeps its own error and is not malformed, a difference that WithOverlay
    // relies on.
    if (response.Ok() && !reader.IsUsable()) {
        answer.error = "The answer has no result";
        answer.malformed = true;
    }
    if (!answer.Arrived())
        JQDebug::Log("WebApi", "Response error {0}", answer.error);
    return answer;
}

Pending<WebAnswer> Upload(int operation, const WebApi::Fields& fields, const QByteArray& png) {
    // The server expects this type on every part.
    constexpr auto contentType = "multipart/form-data";
    std::vector<Http::Part> parts;
    for (const auto& [name, value] : MakeForm(operation, true, fields))
        parts.push_back({name, value.toUtf8(), contentType});
    parts.push_back({"image", png, contentType, "image.png"});
    return Http::PostMultipart(GameConfig::imageUpload_url, parts).Map(&ReadAnswer);
}

} // namespace

Pending<WebAnswer> WebApi::Call(Endpoint endpoint, int operation, const Fields& fields, double timeout) {
    const Http::Form form = MakeForm(operation, endpoint != Endpoint::Config, fields);
    return Http::PostForm(AddressOf(endpoint), form, timeout).Map(&ReadAnswer);
}

Pending<WebAnswer> WebApi::UploadClubMark(int32_t clubNo, const QByteArray& png) {
    return Upload(1, {{"club", clubNo}}, png);
}

Pending<WebAnswer> WebApi::UploadAvatar(const QByteArray& png) {
    return Upload(2, {}, png);
}
