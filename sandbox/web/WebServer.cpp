/*
 * Takes HTTP requests on the local host, finds the handler for each by name and writes the answer
 * to the socket by hand. The Listener passes a request through Read to Serve, which asks the
 * world's traffic whether to interfere: the request is then answered soundly or badly, delayed, or
 * held in silence. Held requests wait in _held until their delay ends or CutHeld closes them, on
 * `resumed` or when the server goes down. Routes are tried in the order of their registration, and
 * Answer alone runs them.
 */
#include "sandbox/web/WebServer.h"

#include <cstdio>
#include <cstdlib>

#include "protocol/ErrorCodes.h"
#include "sandbox/web/BackendError.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QTcpSocket>

namespace sandbox {
namespace {

void ReadForm(const QByteArray& encoded, QJsonObject& fields) {
    // A plus means a space in a form and must be replaced before the percent codes are decoded:
    // "a%2Bb+c" gives "a+b c". In the other order the encoded plus would become a space too.
    const auto decode = [](QByteArray text) { return QUrl::fromPercentEncoding(text.replace('+', ' ')); };
    for (const QByteArray& pair : encoded.split('&')) {
        // Splits at the first equals sign, so a value may contain more of them. A pair without a
        // sign or without a name is skipped, and a repeated name keeps its last value.
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0)
            fields[decode(pair.left(equals))] = decode(pair.mid(equals + 1));
    }
}

// A text part becomes a field; a file part becomes its name's field in base64, and NAMEFileName its file name.
void ReadMultipart(const QByteArray& contentType, const QByteArray& body, QJsonObject& fields) {
    const qsizetype at = contentType.indexOf("boundary=");
    if (at < 0)
        return;
    // The 9 skips "boundary=". Further parameters and quotes are dropped, so `boundary="x1"; a=b`
    // gives --x1, as it stands in the body.
    const QByteArray boundary = "--" + contentType.mid(at + 9).split(';').first().replace('"', "");
    // The name must follow a semicolon or white space, or else the end of `filename=` would be
    // taken for it.
    static const QRegularExpression nameOf(R"re([;\s]name="([^"]*)")re"), fileOf(R"re(filename="([^"]*)")re");
    qsizetype from = body.indexOf(boundary);
    while (from >= 0) {
        from += boundary.size();
        // A part lies between two boundaries. After the closing one no other follows, so the loop
        // ends there; a part that a short body leaves open is dropped.
        const qsizetype next = body.indexOf(boundary, from);
        if (next < 0)
            break;
        const QByteArray part = body.mid(from, next - from);
        const qsizetype split = part.indexOf("\r\n\r\n");
        if (split >= 0) {
            const QString head = QString::fromUtf8(part.left(split));
            QByteArray content = part.mid(split + 4);
            // The line break before a boundary belongs to the boundary. Only one is cut, so
            // content that ends in a line break of its own keeps it.
            if (content.endsWith("\r\n"))
                content.chop(2);
            const QString name = nameOf.match(head).captured(1);
            const auto file = fileOf.match(head);
            if (file.hasMatch()) {
                // Base64, because a JSON text cannot hold arbitrary bytes.
                fields[name] = QString::fromLatin1(content.toBase64());
                fields[name + "FileName"] = file.captured(1);
            } else if (!name.isEmpty()) {
                fields[name] = QString::fromUtf8(content);
            }
        }
        from = next;
    }
}

WebRequest Read(const QHttpServerRequest& http) {
    WebRequest request{.name = http.url().path(), .ticket = QString::fromLatin1(http.value("X-Session-Ticket"))};
    const QByteArray body = http.body();
    if (http.value("Content-Type").startsWith("application/json")) {
        // The log service's JSON comes behind a prefix.
        request.fields = QJsonDocument::fromJson(body.startsWith("body=") ? body.mid(5) : body).object();
    } else if (http.value("Content-Type").startsWith("multipart/form-data")) {
        ReadMultipart(http.value("Content-Type"), body, request.fields);
    } else {
        // The query comes first, so a field of the same name in the body wins.
        ReadForm(http.url().query(QUrl::FullyEncoded).toLatin1(), request.fields);
        ReadForm(body, request.fields);
    }

    // Brings the path to the name that a handler is registered under: "/api/v1/profile" with
    // p=1001 becomes "profile/1001", and "/backend/Link" becomes "backend/Link". Other paths keep
    // their leading slash, by which Refusal knows them.
    if (request.name.startsWith("/api/"))
        request.name = request.name.section('/', 3) + '/' + request.fields.value("p").toString();
    else if (request.name.startsWith("/backend/"))
        request.name.remove(0, 1);
    return request;
}

// One request a connection, so that a client's retry on a stale connection cannot blur the counts.
void Write(QTcpSocket& socket, const WebResponse& response, qsizetype bodyBytes) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + (response.status == 200 ? " OK" : " Other");
    head += "\r\nConnection: close\r\nContent-Type: " + response.type;
    // Gives the size of the whole body even if fewer bytes follow, which is how the client can
    // notice a cut: 100 promised, 50 sent, then the connection closes.
    head += "\r\nContent-Length: " + QByteArray::number(response.body.size());
    if (!response.location.isEmpty())
        head += "\r\nLocation: " + response.location;
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.write(head + "\r\n\r\n" + response.body.left(bodyBytes));
    socket.flush();
    socket.disconnectFromHost();
}

// Refuses in the form that the kind of call expects: a back-end error, a `result`, or for a plain
// path an HTTP status. A code that is no error status, such as 1001, becomes 403 there.
WebResponse Refusal(const QString& name, int code) {
    if (name.startsWith("backend/"))
        return WebResponse::Json(BackendError{code, "Refused", "The sandbox was told to refuse this."}.ToJson());
    if (!name.startsWith('/'))
        return WebResponse::Json({{"result", code}});
    return WebResponse::Text("Refused", code >= 400 && code <= 599 ? code : 403);
}

// Values take another type once they lie `depth` below the top, or have nothing below them.
QJsonValue Mistyped(const QJsonValue& value, int depth) {
    // With depth 1, {"list": [1]} becomes {"list": "none"}, since the array is reached with no
    // depth left. With more depth it is walked and gives {"list": [["many", true]]}.
    if (depth > 0 && value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto field = object.begin(); field != object.end(); ++field)
            *field = Mistyped(*field, depth - 1);
        return object;
    }
    if (depth > 0 && value.isArray()) {
        QJsonArray items;
        for (const QJsonValue item : value.toArray())
            items.append(Mistyped(item, depth - 1));
        return items;
    }
    // Text turns into a number and a number into an array. What remains, a boolean, a null or a
    // container that is not walked, turns into text.
    return value.isString() ? QJsonValue(-1e30) : value.isDouble() ? QJsonValue(QJsonArray{"many", true}) : "none";
}

// It still claims success, so that the client reads on.
WebResponse Mistyped(const WebResponse& sound, int depth) {
    // A body that is no JSON object counts as an empty one, and the answer has status 200 whatever
    // the sound one had.
    const QJsonObject answer = QJsonDocument::fromJson(sound.body).object();
    QJsonObject spoilt = Mistyped(answer, depth).toObject();
    if (answer.contains("result"))
        spoilt["result"] = answer["result"];
    return WebResponse::Json(spoilt);
}

} // namespace

WebResponse WebResponse::Json(const QJsonObject& object) {
    return {200, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

WebResponse WebResponse::Text(const QString& text, int status) {
    return {status, "text/plain; charset=utf-8", text.toUtf8()};
}

// Qt parses the requests. The answers are written by hand, because some of them must be broken.
class WebServer::Listener final : public QAbstractHttpServer {
public:
    explicit Listener(WebServer& server) : _server(server) {}

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        _server.Serve(Read(request), *socket);
        // Tells Qt that the request is taken, even if Serve only holds the socket for now.
        return true;
    }
    // The base class requires it, but handleRequest turns no request down.
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    WebServer& _server;
};

WebServer::WebServer(World& world) : _world(world), _listener(std::make_unique<Listener>(*this)) {
    // listen returns the port it has bound, or 0 on failure. If asked for port 0 the system picks
    // one, so BaseUrl uses the result and not the option.
    _port = _listener->listen(QHostAddress::LocalHost, world.options.webPort);
    if (_port == 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(world.options.webPort));
    world.traffic.resumed = std::bind_front(&WebServer::CutHeld, this);
}

// Defined here, where Listener is complete, as the unique_ptr needs it to be for deleting one.
WebServer::~WebServer() = default;

void WebServer::On(const QString& names, Handler handler) {
    // The first route that matches answers, so a second one for the same names would never run: a wiring fault.
    QRegularExpression pattern = NamePattern(names);
    // Compares the pattern texts, so only equal ones count as a repeat. Two different patterns may
    // match the same name; the one registered first then answers.
    if (std::ranges::any_of(_routes, [&](const auto& entry) { return entry.first.pattern() == pattern.pattern(); })) {
        std::fprintf(stderr, "sandbox: a second web handler for %s\n", qPrintable(names));
        std::abort();
    }
    _routes.emplace_back(std::move(pattern), std::move(handler));
    _routeNames << names;
}

void WebServer::OnForm(const QString& endpoint, int operation, FormHandler handler) {
    On(QString("%1/%2").arg(endpoint).arg(operation), [this, handler](const WebRequest& request) {
        const QJsonObject& form = request.fields;
        Account* account =
            _world.accounts.BySession(form["userNo"].toString().toLongLong(), form["loginSessionKey"].toString());
        if (!account)
            return WebResponse::Json({{"result", int(_e_lcs_err_t::login_token_dif)}});
        QJsonObject answer = handler(*account, form);
        // Adds `result` 0 if the handler gave none, while a number of its own, such as -1, stays.
        answer.insert("result", answer.value("result").toInt());
        return WebResponse::Json(answer);
    });
}

QUrl WebServer::BaseUrl() const {
    return QUrl(QString("http://127.0.0.1:%1").arg(_port));
}

QStringList WebServer::RouteNames() const {
    return _routeNames;
}

int WebServer::HeldRequests() const {
    // A client that has hung up can still have its entry in the list, so only connected sockets
    // count.
    return int(std::ranges::count_if(
        _held, [](const Held& held) { return held.socket && held.socket->state() == QTcpSocket::ConnectedState; }));
}

// The port stays bound while the server is down: given up, another process might take it.
void WebServer::SetDown(bool down) {
    _down = down;
    if (down)
        CutHeld(NamePattern("*"));
}

void WebServer::CutHeld(const QRegularExpression& names) {
    // Empties the list before the loop and puts back the entries whose names do not match, so the
    // loop never runs over a list that it changes.
    for (const Held& held : std::exchange(_held, {})) {
        if (!held.socket)
            continue;
        // An answer that ends early, since a client may quietly repeat a request that got no byte at all.
        if (names.match(held.name).hasMatch())
            Write(*held.socket, WebResponse::Text("Cut"), 0);
        else
            _held.push_back(held);
    }
}

void WebServer::Serve(const WebRequest& request, QTcpSocket& socket) {
    // Comes before Receive, so requests to a server that is down do not reach the traffic.
    if (_down)
        return Write(socket, WebResponse::Text("", 503), 0);

    const auto interference = _world.traffic.Receive(request.name, request.fields);
    if (interference && interference->kind == Interference::Silent)
        return _held.push_back({request.name, &socket});
    // Held like a silent one, so that the driver's clock runs on, and answered when its time has come.
    if (interference && interference->kind == Interference::Delay) {
        _held.push_back({request.name, &socket});
        // The delay's length is in `code`. The request is copied, because the reference ends with
        // this call, and the socket is watched through a QPointer, which turns null when the
        // socket is deleted.
        _delayed.push_back(
            _world.scheduler.After(Duration(interference->code), [this, request, held = QPointer(&socket)] {
                std::erase_if(_held, [&](const Held& entry) { return entry.socket == held; });
                // The client may have hung up, or CutHeld may have closed the socket, before the
                // time came. The handler then does not run at all.
                if (held && held->state() == QTcpSocket::ConnectedState) {
                    // Runs the handler only now, so the answer shows the state at the end of the
                    // delay.
                    const WebResponse response = Answer(request);
                    Write(*held, response, response.body.size());
                }
            }));
        return;
    }

    const WebResponse response = interference ? Disturb(request, *interference) : Answer(request);
    // Disturb gives the whole answer for this kind, and the cut is made here: of 101 bytes, 50 are
    // sent.
    const bool truncated = interference && interference->kind == Interference::Truncated;
    Write(socket, response, truncated ? response.body.size() / 2 : response.body.size());
}

WebResponse WebServer::Answer(const WebRequest& request) {
    const auto route =
        std::ranges::find_if(_routes, [&](const auto& entry) { return entry.first.match(request.name).hasMatch(); });
    const WebResponse response = route == _routes.end() ? WebResponse::Text("Not found", 404) : route->second(request);
    // Also reports a 404 that a handler returns, such as Content's for a file it cannot open.
    if (response.status == 404)
        _world.Fault("unhandled web request " + request.name);
    return response;
}

WebResponse WebServer::Disturb(const WebRequest& request, const Interference& interference) {
    // The first three kinds leave the handler out, so the call has no effect. The others run
    // Answer first: the call takes effect even though the client gets a spoilt answer.
    switch (interference.kind) {
    case Interference::Refuse: return Refusal(request.name, interference.code);
    case Interference::HttpStatus: return WebResponse::Text("The sandbox was told to fail.", interference.code);
    case Interference::Garbage: return {200, "text/html", "<html><body>Sign in to use this network"};
    // The greatest depth reaches the innermost values, while a depth of 1 replaces each top-level
    // field as a whole.
    case Interference::WrongValues: return Mistyped(Answer(request), std::numeric_limits<int>::max());
    case Interference::WrongShape: return Mistyped(Answer(request), 1);
    case Interference::Answer:
        return WebResponse::Json(Apply(QJsonDocument::fromJson(Answer(request).body).object(), interference.fields));
    default: return Answer(request);
    }
}

} // namespace sandbox
