#pragma once

#include "engine/Pending.h"

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <functional>

// A web server on loopback that says exactly what a test tells it to, also what no sound server would say.
class FakeWebServer {
public:
    FakeWebServer();

    QString Url(const QString& path = {}) const;
    // Each header ends with CR LF. A path without an answer keeps its caller waiting.
    void Answer(const QByteArray& path, const QByteArray& body, int status = 200, const QByteArray& headers = {});

    struct Request {
        QByteArray path; // without the query
        QByteArray head;
        QByteArray body;
    };
    std::vector<Request> requests;
    QHash<QByteArray, QByteArray> rawAnswers;
    int openConnections = 0;

private:
    void Serve(QTcpSocket* socket);

    QTcpServer _server;
};

// Lets sockets work, with the clock standing still, until the condition holds. False after ten real seconds.
bool PumpUntil(const std::function<bool()>& condition);
// Lets every web call end, then runs the frame that delivers the answers.
void FinishWebCalls();

template <class T>
T Finished(const Pending<T>& call) {
    return PumpUntil([&] { return call.IsDone(); }) ? call.Value() : throw std::runtime_error("The call never ended");
}
