// The one HTTP server behind every web address. A request is routed by the name that switches know it by: "conf/1" for
// a form to /api/ZONE/conf with p=1, "backend/Register", and otherwise its path.
#pragma once

#include "sandbox/core/World.h"

#include <QPointer>

class QTcpSocket;

namespace sandbox {

struct WebRequest {
    QString name;
    QJsonObject fields; // a JSON body, or else the texts of the query and the form
    QString ticket;
};

struct WebResponse {
    static WebResponse Json(const QJsonObject& object);
    static WebResponse Text(const QString& text, int status = 200);

    int status = 200;
    QByteArray type;
    QByteArray body;
    QByteArray location;
};

class WebServer {
public:
    using Handler = std::function<WebResponse(const WebRequest&)>;
    using FormHandler = std::function<QJsonObject(Account&, const QJsonObject& form)>;

    explicit WebServer(World& world);
    ~WebServer();

    // `names` may hold `*`. The first registration that matches is used.
    void On(const QString& names, Handler handler);
    // An operation of a logged-in player. The session key is checked, and "result" is 0 unless the handler gives one.
    void OnForm(const QString& endpoint, int operation, FormHandler handler);

    QUrl BaseUrl() const;
    // The names that the routes were given, in their order.
    QStringList RouteNames() const;
    int HeldRequests() const;
    void SetDown(bool down);

private:
    class Listener;
    struct Held {
        QString name;
        QPointer<QTcpSocket> socket;
    };

    void Serve(const WebRequest& request, QTcpSocket& socket);
    WebResponse Answer(const WebRequest& request);
    WebResponse Disturb(const WebRequest& request, const Interference& interference);
    void CutHeld(const QRegularExpression& names);

    World& _world;
    std::vector<std::pair<QRegularExpression, Handler>> _routes;
    QStringList _routeNames;
    std::vector<Held> _held;
    std::vector<Timer> _delayed;
    bool _down = false;
    uint16_t _port = 0;
    std::unique_ptr<Listener> _listener;
};

} // namespace sandbox
