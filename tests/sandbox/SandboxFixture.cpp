/*
 * Drives a sandbox the way a client does, over web requests and a framed socket. A login takes the
 * port from the web configuration, a ticket from the web sign-in, and then a TestLink, whose
 * constructor exchanges keys before other messages can pass. Waiting goes through Await, which
 * keeps the event loop of the test's thread running. Messages are read strictly in order, so each
 * one pushed must be taken before the next answer is asked for.
 */
#include "tests/sandbox/SandboxFixture.h"

#include "net/zq_network/LinkMessages.h"
#include "protocol/lobby/AccountMessages.h"
#include "protocol/lobby/RingMessages.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

bool Await(const std::function<bool()>& condition) {
    // The condition is polled again and again, so it may do work of its own, as ReadNext's does
    // when it feeds in new bytes.
    for (const QDeadlineTimer deadline(5000); !deadline.hasExpired(); QThread::usleep(200)) {
        QCoreApplication::processEvents();
        if (condition())
            return true;
    }
    return false;
}

TestLink::TestLink(uint16_t port) {
    socket.connectToHost(QHostAddress::LocalHost, port);
    // The request and its answer pass before any key is set. Both directions then get their own
    // key and seed, and the closing report is the first message sent under them.
    const auto keys = Ask<MPSC_SecretNumRes>(MPCS_SecretNumReq());
    _receive.SetState(keys.toClient.x, keys.toClient.y, keys.toClient.z, keys.toClientSeed);
    _send.SetState(keys.toServer.x, keys.toServer.y, keys.toServer.z, keys.toServerSeed);
    // Set only now because the answer proves that the socket is connected, which this option
    // needs.
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Send(MPCS_SecretCLRPT());
}

void TestLink::Send(MessageView message, std::optional<int64_t> remoteKey) {
    QByteArray bytes;
    ASSERT_TRUE(remoteKey ? pk_encoder::relay_write(message, *remoteKey, bytes) : pk_encoder::write(message, bytes));
    SendMessageBytes(bytes);
}

void TestLink::SendMessageBytes(const QByteArray& message) {
    ASSERT_TRUE(_send.ScramblePacket(message));
    socket.write(_send.lpPacket);
}

void TestLink::ReadNext(MessageRef message, std::optional<int64_t> clientKey) {
    // The freshly made message already carries the id of its type. The id holds two 16-bit
    // numbers, printed as high/low on failure.
    const uint32_t expected = message.header->message_id();
    const bool arrived = Await([this] {
        _receive.AddRecvData(socket.readAll());
        return _receive.EndReadWaiting() == FrameStatus::Complete;
    });
    ASSERT_TRUE(arrived) << "waiting for " << (expected >> 16) << '/' << (expected & 0xFFFF);
    const QByteArray& bytes = _receive.recvPacketData;
    const MessageHeader header = pk_encoder::read_header(bytes).value();
    ASSERT_EQ(header.id, expected) << "got " << (header.id >> 16) << '/' << (header.id & 0xFFFF);
    // Without a client key the message must not be relayed either. After a failed check here the
    // caller gets the message without its contents read.
    ASSERT_EQ(header.relayKey, clientKey);
    ASSERT_TRUE(clientKey ? pk_encoder::read_relay(message, bytes) : pk_encoder::read(message, bytes));
}

bool TestLink::AwaitClose() {
    return Await([this] { return socket.state() == QTcpSocket::UnconnectedState; });
}

int64_t TestLink::OpenTunnel(int slot) {
    // An empty server list throws at at(0). The key returned in the end is the one to pass to Send
    // for messages through the tunnel.
    const auto server = Ask<P_GS_Info_RES>(P_GS_Info_REQ{.reqDataList = {{1, slot}}}).gsInfoList.at(0);
    const auto opened = Ask<s_pk_low_connect_res>(
        s_pk_low_connect_to_ls{._key = server.relay_client_key, ._server_address = *make_key(server.ip, server.port)});
    EXPECT_EQ(opened._key, slot);
    return opened._remote_key;
}

void SandboxFixture::TearDown() {
    // Whatever the test did, no value was made or lost on the way.
    EXPECT_EQ(server.Command({"audit"}).text.toStdString(), "");
    const QStringList faults = server.Faults();
    // Faults must match in number and order. As the expected list starts empty, a test that says
    // nothing allows none.
    ASSERT_EQ(faults.size(), expectedFaults.size()) << faults.join('\n').toStdString();
    for (qsizetype i = 0; i < faults.size(); ++i)
        EXPECT_TRUE(faults[i].startsWith(expectedFaults[i])) << faults[i].toStdString();
}

QNetworkReply* SandboxFixture::Start(const QString& path, const QByteArray& body, const QString& ticket) {
    QNetworkRequest request(QUrl(server.BaseUrl().toString() + path));
    // Redirects are not followed, so that Finish can report their status and target.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (body.isEmpty())
        return _network.get(request);
    // The last character decides the type. Call depends on this: compact JSON ends with the brace,
    // while indented JSON would end with a line break and go out as a form. An empty object is
    // still "{}", hence a POST.
    request.setRawHeader("Content-Type", body.endsWith('}') ? "application/json" : "application/x-www-form-urlencoded");
    request.setRawHeader("X-Session-Ticket", ticket.toLatin1());
    return _network.post(request, body);
}

WebResult SandboxFixture::Finish(QNetworkReply* reply) {
    // A timeout is recorded but does not stop the test. Reading the body empties the reply, so
    // finish each reply once.
    EXPECT_TRUE(Await([reply] { return reply->isFinished(); }));
    return {reply->error() == QNetworkReply::NoError,
            reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl()};
}

WebResult SandboxFixture::Call(const QString& name, const QJsonObject& body, const QString& ticket) {
    return Finish(Start("/backend/" + name, QJsonDocument(body).toJson(QJsonDocument::Compact), ticket));
}

uint16_t SandboxFixture::LoginPort() {
    // The port arrives as text; a missing or malformed one becomes 0.
    return Web("/api/real/conf", "p=1&platform=3&site=1")["ls_port"].toString().toUShort();
}

P_CONN_Login_REQ SandboxFixture::SignIn(const QString& userId) {
    const QJsonValue data = Call("SignInWithUserId", {{"userId", userId}, {"password", userId + "-1234"}})["data"];
    return {.playfab_id = data["playerId"].toString(), .sessionTicket = data["sessionTicket"].toString()};
}

Player SandboxFixture::LogIn(const P_CONN_Login_REQ& credentials) {
    Player player{Connect(), credentials};
    player.account = player.link->Ask<P_CONN_Login_RES>(credentials);
    // Four pushes follow the answer in this order. One left unread would be taken for the answer
    // to the test's next request.
    player.settings = player.link->Next<P_Setting_Data_INFO>().settingData;
    player.link->Next<P_CONN_Login_INFO>();
    player.link->Next<P_CONN_TourList_INFO>();
    player.link->Next<P_RingGame_Recommend_Config_INFO>();
    return player;
}
