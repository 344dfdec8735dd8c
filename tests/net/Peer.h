#pragma once

#include "net/zq_network/Frame.h"
#include "net/zq_network/LinkMessages.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <deque>
#include <functional>
#include <string>

// Runs the event loop and `step` until `done`; false after a few seconds without.
inline bool RunUntil(
    const std::function<bool()>& done, const std::function<void()>& step = [] {}) {
    const QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        step();
    }
    return true;
}

inline std::string Hex(QByteArray spaced) {
    return spaced.replace(" ", "").toStdString();
}

// The server's end of a link, on a real loopback socket. It does nothing by itself, and speaks in hex so that a wrong
// layout in the client's link messages cannot cancel out.
class Peer {
public:
    Peer() {
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] { Accept(); });
    }

    int Port() const { return _server.serverPort(); }
    void StopListening() { _server.close(); }
    void Close() { _socket->disconnectFromHost(); }
    bool IsClosed() const { return _socket && _socket->state() == QAbstractSocket::UnconnectedState; }

    // The next message from the client.
    std::string Next(const std::function<void()>& step = [] {}) {
        if (!RunUntil([this] { return !_received.empty(); }, step))
            return "nothing";
        const QByteArray message = _received.front();
        _received.pop_front();
        return message.toHex().toStdString();
    }

    void SendRaw(const QByteArray& bytes) {
        _socket->write(bytes);
        _socket->flush();
    }
    void SendBytes(const QByteArray& message) {
        _send.ScramblePacket(message, ZQBuffer::LargestServerFrame);
        SendRaw(_send.lpPacket);
    }
    void Send(const QByteArray& hex) { SendBytes(QByteArray::fromHex(hex)); }
    // The first bytes of the message's frame, and never the rest.
    void SendPartOf(const QByteArray& hex, int bytes) {
        _send.ScramblePacket(QByteArray::fromHex(hex), ZQBuffer::LargestServerFrame);
        SendRaw(_send.lpPacket.first(bytes));
    }

    void SendKeys() {
        Send("2800 00ff 0200 0000 11000000 22000000 33000000 44000000 55000000 66000000 77000000 88000000");
        _send.SetState(0x11, 0x22, 0x33, 0x88);
        _recv.SetState(0x44, 0x55, 0x66, 0x77);
    }

private:
    void Accept() {
        _socket = _server.nextPendingConnection();
        _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        _send.InitBuf();
        _recv.InitBuf();
        _recv.ClearRecvData();
        _received.clear();
        QObject::connect(_socket, &QTcpSocket::readyRead, [this, socket = _socket] {
            _recv.AddRecvData(socket->readAll());
            while (_recv.EndReadWaiting() == FrameStatus::Complete)
                _received.push_back(_recv.recvPacketData);
        });
    }

    ZQSendBuffer _send;
    ZQRecvBuffer _recv;
    std::deque<QByteArray> _received;
    QTcpServer _server;
    QTcpSocket* _socket = nullptr;
};
