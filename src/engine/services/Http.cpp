/*
 * Runs HTTP requests and delivers each outcome as a Pending response. The request functions check
 * the address, start a reply on a lane's network manager and wrap it in a Call, whose Start
 * returns the Pending. Completion, a refused redirect, a time-out and abandonment all end in
 * Call::Finish, which lets only the first of them count. Failures arrive as text in the response's
 * `error`.
 */
#include "engine/services/Http.h"

#include "engine/Clock.h"
#include "engine/services/Address.h"

#include <QCoreApplication>
#include <QDir>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <map>

namespace {

constexpr auto refusedAddress = "Refused address: only https, or http on this machine";

int inFlight = 0;

QNetworkAccessManager& Network(Http::Lane lane = Http::Lane::Main) {
    static std::map<Http::Lane, QPointer<QNetworkAccessManager>> lanes;
    // The managers belong to the application object; the QPointer turns null if one is destroyed
    // with it, and the next request then makes a new one.
    QPointer<QNetworkAccessManager>& network = lanes[lane];
    if (!network) {
        network = new QNetworkAccessManager(QCoreApplication::instance());
        // Under this policy a redirect is followed only after redirectAllowed is emitted, which
        // lets OnRedirected check each target.
        network->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    }
    return *network;
}

// Owns the time-outs and the detached calls. Never destroyed: its tasks must not end after Qt has.
Owner& Background() {
    static Owner& owner = *new Owner;
    return owner;
}

Pending<HttpResponse> Failed(const QString& error) {
    return Pending<HttpResponse>::Ready({.error = error});
}

// One running call. It is a child of its reply and goes with it.
class Call final : public QObject {
public:
    explicit Call(QNetworkReply* reply) : QObject(reply), _reply(reply) {
        connect(reply, &QNetworkReply::redirected, this, &Call::OnRedirected);
        connect(reply, &QNetworkReply::finished, this, &Call::OnFinished);
    }

    Pending<HttpResponse> Start(double timeout) {
        ++inFlight;
        const Pending<HttpResponse> pending = _promise.Start();
        // The callbacks below may run after the call has been deleted with its reply, so they hold
        // a guarded pointer instead of `this`.
        const QPointer<Call> self = this;
        _promise.OnAbandoned([self] {
            if (self)
                self->Finish({.error = "Abandoned"});
        });
        // Zero or a negative value sets no limit.
        if (timeout > 0) {
            _timer = Background().When([due = Clock::RealSeconds() + timeout] { return Clock::RealSeconds() >= due; },
                                       [self] {
                                           if (self)
                                               self->Finish({.error = "Timed out", .timedOut = true});
                                       });
        }
        return pending;
    }

    void SaveTo(std::unique_ptr<QSaveFile> file, Http::Progress progress) {
        _file = std::move(file);
        // Content goes to the file as it arrives instead of piling up in memory; OnFinished writes
        // whatever is left.
        connect(_reply, &QNetworkReply::readyRead, this, [this] { _file->write(_reply->readAll()); });
        if (progress)
            connect(_reply, &QNetworkReply::downloadProgress, this, std::move(progress));
    }

private:
    void OnRedirected(const QUrl& target) {
        // A call that began on https may not drop to http, not even to this machine, while http on
        // localhost may move up to https.
        const bool lessSafe = _reply->request().url().scheme() == "https" && target.scheme() != "https";
        if (Address::IsSecureOrLoopback(target) && !lessSafe)
            Q_EMIT _reply->redirectAllowed();
        else
            Finish({.error = refusedAddress});
    }

    void OnFinished() {
        HttpResponse response;
        response.status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        response.body = _reply->isOpen() ? _reply->readAll() : QByteArray();
        // Not Qt's own error text, which quotes the address and with it any key in the query.
        if (response.status >= 300)
            response.error = QString("HTTP %1").arg(response.status);
        else if (_reply->error() != QNetworkReply::NoError)
            response.error = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(_reply->error());
        else if (_file && (_file->write(std::exchange(response.body, {})) < 0 || !_file->commit()))
            response.error = _file->errorString();
        Finish(std::move(response));
    }

    // Ends the call exactly once: a time-out and a finished signal can both get here, and the
    // later one must not lower the count or complete the promise again.
    void Finish(HttpResponse response) {
        if (std::exchange(_finished, true))
            return;
        --inFlight;
        _timer.Stop();
        // Stops a reply that lives on until its deferred deletion from calling into a finished
        // call.
        _reply->disconnect(this);
        // A QSaveFile destroyed without commit discards its temporary file, so whatever stood at
        // the path before is kept.
        _file.reset();
        // Deleting the reply closes its connection. Not at once, since this may be running inside one of its signals.
        _reply->deleteLater();
        // Comes last, when the count, the timer and the file are already settled for whoever
        // receives the response.
        _promise.Complete(std::move(response));
    }

    QNetworkReply* _reply;
    Promise<HttpResponse> _promise;
    RoutineHandle _timer;
    std::unique_ptr<QSaveFile> _file;
    bool _finished = false;
};

bool IsAllowed(const QString& url) {
    return Address::IsSecureOrLoopback(QUrl(url));
}

QNetworkRequest Request(const QString& url, const Http::Headers& headers) {
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    return request;
}

} // namespace

// A body that is not a JSON object, broken or empty ones included, gives an empty object.
QJsonObject HttpResponse::Json() const {
    return QJsonDocument::fromJson(body).object();
}

Pending<HttpResponse> Http::Get(const QString& url, double timeout, const Headers& headers, Lane lane) {
    if (!IsAllowed(url))
        return Failed(refusedAddress);
    // The Call needs no owner here: it is a child of the reply, which Finish schedules for
    // deletion.
    return (new Call(Network(lane).get(Request(url, headers))))->Start(timeout);
}

Pending<HttpResponse> Http::Post(const QString& url, const QByteArray& body, const Headers& headers, double timeout,
                                 Lane lane) {
    if (!IsAllowed(url))
        return Failed(refusedAddress);
    return (new Call(Network(lane).post(Request(url, headers), body)))->Start(timeout);
}

Pending<HttpResponse> Http::PostForm(const QString& url, const Form& form, double timeout) {
    // Not QUrlQuery, which leaves "+" as it is, and a server reads that as a blank.
    QByteArrayList fields;
    for (const auto& [name, value] : form)
        fields.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return Post(url, fields.join('&'), {{"Content-Type", "application/x-www-form-urlencoded"}}, timeout);
}

Pending<HttpResponse> Http::PostJson(const QString& url, const QJsonObject& json, Headers headers, double timeout) {
    // Added last, and setRawHeader replaces an earlier value, so this type wins over one given by
    // the caller.
    headers.emplace_back("Content-Type", "application/json");
    return Post(url, QJsonDocument(json).toJson(QJsonDocument::Compact), headers, timeout);
}

Pending<HttpResponse> Http::PostMultipart(const QString& url, const std::vector<Part>& parts, double timeout) {
    if (!IsAllowed(url))
        return Failed(refusedAddress);
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const Part& part : parts) {
        // Percent-encoding turns a quotation mark into %22, so a name cannot end the quoted value
        // early.
        QByteArray disposition = "form-data; name=\"" + QUrl::toPercentEncoding(part.name) + '"';
        if (!part.fileName.isEmpty())
            disposition += "; filename=\"" + QUrl::toPercentEncoding(part.fileName) + '"';
        QHttpPart encoded;
        encoded.setRawHeader("Content-Disposition", disposition);
        if (!part.contentType.isEmpty())
            encoded.setRawHeader("Content-Type", part.contentType);
        encoded.setBody(part.content);
        body->append(encoded);
    }
    QNetworkReply* reply = Network().post(QNetworkRequest(url), body);
    // The body is read while the upload runs, so it must live as long as the reply; as its child
    // it is then deleted with it.
    body->setParent(reply);
    return (new Call(reply))->Start(timeout);
}

Pending<HttpResponse> Http::Download(const QString& url, const QString& path, Progress progress, double timeout,
                                     const Headers& headers) {
    if (!IsAllowed(url))
        return Failed(refusedAddress);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Opened before the request is made, so a path that cannot be written fails without network
    // traffic. The data goes to a temporary file that takes the final name only on commit.
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return Failed(file->errorString());
    auto* call = new Call(Network().get(Request(url, headers)));
    // Connected before control returns to the event loop, so no arriving data is missed.
    call->SaveTo(std::move(file), std::move(progress));
    return call->Start(timeout);
}

void Http::Detach(Pending<HttpResponse> call) {
    // Hands the call to an owner that lasts as long as the process, so that it can run on with
    // nobody waiting; its response is ignored.
    call.Then(&Background(), [](const HttpResponse&) {});
}

int Http::InFlight() {
    return inFlight;
}
