/*
 * Answers HTTP requests on loopback from a table of raw answers, and pumps Qt's event loop while a
 * test waits. A complete request is recorded, then answered if its path has an entry, else left
 * open. The server has no thread of its own, so sockets move on only while events are processed.
 */
#include "tests/support/FakeWebServer.h"

#include "engine/Application.h"
#include "engine/services/Http.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>

FakeWebServer::FakeWebServer() {
    _server.listen(QHostAddress::LocalHost);
    QObject::connect(&_server, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = _server.nextPendingConnection();
        ++openConnections;
        QObject::connect(socket, &QTcpSocket::readyRead, &_server, [this, socket] { Serve(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, &_server, [this] { --openConnections; });
    });
}

QString FakeWebServer::Url(const QString& path) const {
    return QString("http://127.0.0.1:%1").arg(_server.serverPort()) + path;
}

void FakeWebServer::Answer(const QByteArray& path, const QByteArray& body, int status, const QByteArray& headers) {
    rawAnswers[path] = "HTTP/1.1 " + QByteArray::number(status) +
                       " Status\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" +
                       headers + "\r\n" + body;
}

void FakeWebServer::Serve(QTcpSocket* socket) {
    static const QRegularExpression length("content-length: (\\d+)", QRegularExpression::CaseInsensitiveOption);
    // Peeks, since a request may come in pieces: until the head and the Content-Length bytes of
    // body are there, the data stays for the next readyRead. Without that header the length is 0.
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    const QByteArray head = received.left(headEnd);
    const QByteArray body = received.mid(headEnd + 4);
    if (headEnd < 0 || body.size() < length.match(head).captured(1).toInt())
        return;

    socket->readAll();
    // "GET /a?x=1 HTTP/1.1" gives "/a".
    const QByteArray path = head.split(' ').value(1).split('?').first();
    requests.push_back({path, head, body});
    if (rawAnswers.contains(path)) {
        socket->write(rawAnswers[path]);
        socket->disconnectFromHost();
    }
}

bool PumpUntil(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(10'000); !condition(); QThread::usleep(200)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        // processEvents leaves deleteLater undone when no event loop runs, so those deletions are
        // sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void FinishWebCalls() {
    EXPECT_TRUE(PumpUntil([] { return Http::InFlight() == 0; }));
    Application::Step();
}
