#pragma once

#include "engine/Pending.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <utility>
#include <vector>

struct HttpResponse {
    // False after a network or TLS failure, a time-out, a refused address, or a status outside 200 to 299.
    bool Ok() const { return error.isEmpty(); }
    // Empty unless the body is a JSON object.
    QJsonObject Json() const;

    int status = 0;  // 0 when no server answered
    QByteArray body; // also with an error status
    QString error;   // safe to log: it never holds the address
    bool timedOut = false;
};

// Web calls: `co_await Http::Get(url)` in a routine, or `Http::Get(url).Then(this, callback)`. A call is cut off when
// nobody holds its Pending any more. Only https is spoken, and plain http to this machine; that goes for redirects
// too, and a TLS error always fails the call. A time-out is in seconds of the engine's Clock; 0 is none.
namespace Http {

using Form = std::vector<std::pair<QString, QString>>;
using Headers = std::vector<std::pair<QByteArray, QByteArray>>;
// The total is -1 while it is unknown.
using Progress = std::function<void(int64_t received, int64_t total)>;

// A server gets six connections at most from each lane, and further calls wait. Calls that may hang in numbers have a
// lane of their own, so that they cannot hold up a sign-in.
enum class Lane { Main, Pictures, EventLog };

struct Part {
    QString name;
    QByteArray content;
    QByteArray contentType;
    QString fileName; // empty for a plain field
};

Pending<HttpResponse> Get(const QString& url, double timeout = 0, const Headers& headers = {}, Lane lane = Lane::Main);
Pending<HttpResponse> Post(const QString& url, const QByteArray& body, const Headers& headers, double timeout = 0,
                           Lane lane = Lane::Main);
Pending<HttpResponse> PostForm(const QString& url, const Form& form, double timeout = 0);
Pending<HttpResponse> PostJson(const QString& url, const QJsonObject& json, Headers headers = {}, double timeout = 0);
Pending<HttpResponse> PostMultipart(const QString& url, const std::vector<Part>& parts, double timeout = 0);
// The body goes to the file, which is replaced only when all of it has arrived.
Pending<HttpResponse> Download(const QString& url, const QString& path, Progress progress = {}, double timeout = 0,
                               const Headers& headers = {});

// Lets a call run to its end although nobody waits for the answer.
void Detach(Pending<HttpResponse> call);

// The calls that have not ended yet.
int InFlight();

} // namespace Http
