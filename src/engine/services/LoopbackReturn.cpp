#include "engine/services/LoopbackReturn.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace {

constexpr qint64 kLongestRequest = 64 * 1024;

QString RandomToken() {
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

void Respond(QTcpSocket& socket, const QByteArray& status, const QString& text = {}) {
    const QByteArray page = "<!doctype html><meta charset=utf-8><title>Veltrane</title>"
                            "<p style='margin:30vh 2em;text-align:center;font:1.4em sans-serif'>" +
                            text.toHtmlEscaped().toUtf8();
    socket.write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n" +
                 "Connection: close\r\nContent-Length: " + QByteArray::number(page.size()) + "\r\n\r\n" + page);
    socket.flush();
    socket.disconnectFromHost();
}

class Listener final : public QTcpServer {
public:
    explicit Listener(QString farewell) : _farewell(std::move(farewell)) {
        connect(this, &QTcpServer::newConnection, this, &Listener::Accept);
    }

    QString Address() const { return QString("http://127.0.0.1:%1%2").arg(serverPort()).arg(_path); }

    void Stop() {
        close();
        deleteLater();
    }

    Promise<QUrlQuery> visit;

private:
    void Accept() {
        while (QTcpSocket* socket = nextPendingConnection()) {
            socket->setReadBufferSize(kLongestRequest);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(*socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void Read(QTcpSocket& socket) {
        const QByteArray request = socket.peek(kLongestRequest);
        if (!request.contains("\r\n\r\n")) {
            if (request.size() == kLongestRequest)
                socket.abort();
            return;
        }
        const QByteArrayList words = socket.readLine().split(' ');
        const QUrl target = QUrl::fromEncoded(words.value(1));
        if (!isListening() || words.value(0) != "GET" || target.path() != _path)
            return Respond(socket, "404 Not Found");
        Respond(socket, "200 OK", _farewell);
        visit.Complete(QUrlQuery(target));
        Stop();
    }

    const QString _path = '/' + RandomToken();
    const QString _farewell;
};

} // namespace

std::optional<LoopbackReturn> LoopbackReturn::Listen(const QString& farewell) {
    auto listener = std::make_unique<Listener>(farewell);
    if (!listener->listen(QHostAddress::LocalHost))
        return std::nullopt;
    const LoopbackReturn result{listener->Address(), listener->visit.Start()};
    // From here on it deletes itself: after the visit, or when that is given up.
    Listener* running = listener.release();
    running->visit.OnAbandoned([running] { running->Stop(); });
    return result;
}
