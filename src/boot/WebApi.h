#pragma once

#include "engine/Pending.h"
#include "engine/services/Format.h"

#include <QJsonObject>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

// Reads the keys of a web answer by type. A missing key, or one of another type, reads as empty and makes the whole
// answer unusable: read everything first, then ask IsUsable once. The rows of a list share their reader's verdict.
class JsonReader {
public:
    explicit JsonReader(QJsonObject json) : _json(std::move(json)) {}

    int64_t Long(const QString& key) const;
    int32_t Int(const QString& key) const;
    QString Text(const QString& key) const;
    std::vector<JsonReader> List(const QString& key = "list") const;
    // No rows when the key is missing; otherwise as List.
    std::vector<JsonReader> OptionalList(const QString& key = "list") const {
        return _json.contains(key) ? List(key) : std::vector<JsonReader>();
    }

    bool IsUsable() const { return *_usable; }

private:
    void Require(bool condition) const { *_usable = *_usable && condition; }

    QJsonObject _json;
    std::shared_ptr<bool> _usable = std::make_shared<bool>(true);
};

struct WebAnswer {
    // The server answered with a "result", whichever.
    bool Arrived() const { return error.isEmpty(); }
    bool Succeeded() const { return Arrived() && result == 0; }
    JsonReader Reader() const { return JsonReader(json); }

    QString error;          // already logged
    bool malformed = false; // the server answered, but with no JSON object that holds a "result"
    int32_t result = 0;
    QJsonObject json;
};

// The game's web form API, at the current zone's addresses. A call has no time-out unless it is given one.
//
//     const WebApi::Fields fields{{"club", clubNo}, {"page_rows", 20}, {"page", 1}};
//     const WebAnswer answer = co_await WebApi::Call(WebApi::Endpoint::Club, 11, fields);
namespace WebApi {

enum class Endpoint { Config, User, Profile, Inbox, Club, Data, Event };

// Values are texts or numbers.
using Fields = std::vector<std::pair<QString, FormatArgument>>;

// Sends the operation number, the player's number and session key (not to Config), then the fields.
Pending<WebAnswer> Call(Endpoint endpoint, int operation, const Fields& fields = {}, double timeout = 0);

// Both are answered with "name" and "ver".
Pending<WebAnswer> UploadAvatar(const QByteArray& png);
Pending<WebAnswer> UploadClubMark(int32_t clubNo, const QByteArray& png);

} // namespace WebApi
