// A whole sandbox, and the least of a client to reach it over real sockets.
#pragma once

#include "net/zq_network/Frame.h"
#include "protocol/lobby/LoginMessages.h"
#include "sandbox/Sandbox.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <deque>
#include <gtest/gtest.h>

// Runs the event loop until the condition holds; false after five seconds.
bool Await(const std::function<bool()>& condition);

class TestLink {
public:
    // Connects and shakes hands.
    explicit TestLink(uint16_t port);

    void Send(MessageView message, std::optional<int64_t> remoteKey = {});
    void SendMessageBytes(const QByteArray& message);

    // The next message, which must be a T; relayed with that key if one is given.
    template <class T>
    T Next(std::optional<int64_t> clientKey = {}) {
        T message;
        ReadNext(message, clientKey);
        return message;
    }
    template <class Answer>
    Answer Ask(MessageView request) {
        Send(request);
        return Next<Answer>();
    }
    // Fails if anything arrives before the answer to a fresh request.
    void ExpectNothing() { Ask<P_Server_Time_RES>(P_Server_Time_REQ()); }
    bool AwaitClose();
    // Answers the remote key.
    int64_t OpenTunnel(int slot);

    QTcpSocket socket;

private:
    void ReadNext(MessageRef message, std::optional<int64_t> clientKey);

    ZQSendBuffer _send;
    ZQRecvBuffer _receive;
};

struct WebResult {
    bool ok = false;
    int status = 0;
    QByteArray body;
    QUrl location;

    QJsonValue operator[](const char* key) const { return QJsonDocument::fromJson(body).object().value(key); }
};

struct Player {
    std::unique_ptr<TestLink> link;
    P_CONN_Login_REQ credentials;
    P_CONN_Login_RES account;
    QString settings;
};

class SandboxFixture : public testing::Test {
protected:
    // Quiet unless asked otherwise: what the sandbox offers by itself comes only where a test asks for it.
    explicit SandboxFixture(bool quiet = true) {
        if (quiet)
            server.Command({"quiet"});
    }
    void TearDown() override;

    bool Switch(const QString& line) { return server.Command(line.split(' ')).ok; }

    // A GET, or with a body a POST.
    QNetworkReply* Start(const QString& path, const QByteArray& body = {}, const QString& ticket = {});
    WebResult Finish(QNetworkReply* reply);
    WebResult Web(const QString& path, const QByteArray& form = {}) { return Finish(Start(path, form)); }
    WebResult Call(const QString& name, const QJsonObject& body = {}, const QString& ticket = {});

    uint16_t LoginPort();
    std::unique_ptr<TestLink> Connect() { return std::make_unique<TestLink>(LoginPort()); }
    P_CONN_Login_REQ SignIn(const QString& userId);
    // Takes the pushes that follow a login too.
    Player LogIn(const P_CONN_Login_REQ& credentials);
    Player LogIn(const QString& userId = "demo") { return LogIn(SignIn(userId)); }

    sandbox::Sandbox server{{.startTime = QDateTime(QDate(2031, 5, 6), QTime(12, 0), Qt::UTC)}};
    QStringList expectedFaults; // the start of each

private:
    QNetworkAccessManager _network;
};
