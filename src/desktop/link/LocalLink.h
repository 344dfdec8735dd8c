#pragma once

// The local link between the lobby process and its table processes: TCP on the loopback interface only, every message
// reliable and in order. A frame is
//
//   u16 message id   u32 body length   body
//
// little-endian. A body longer than kLongestBody ends the connection that sent it, as does a frame that cannot be
// read. Events arrive on the main thread's event loop, never inside the call that caused them.

#include <QByteArray>
#include <QObject>

#include <functional>
#include <map>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace LocalLink {

inline constexpr qsizetype kLongestBody = 1 << 20;

using MessageHandler = std::function<void(int16_t id, const QByteArray& body)>;

// Reads frames off one socket.
class Framing {
public:
    // False when the stream cannot be framed any more: the connection must end.
    bool Take(const QByteArray& bytes, const MessageHandler& handler);
    static QByteArray Frame(int16_t id, const QByteArray& body);

private:
    QByteArray _pending;
};

// The lobby's side: listens on 127.0.0.1 and numbers its connections from 1.
class Server {
public:
    using Connection = int;

    Server();
    ~Server();

    // False when the port cannot be taken. Connections past `capacity` are closed at once.
    bool Listen(quint16 port, int capacity);
    void Stop();
    bool IsListening() const;
    quint16 Port() const;

    // Nothing for a connection that has gone.
    void Send(Connection connection, int16_t id, const QByteArray& body);
    void SendToAll(int16_t id, const QByteArray& body);
    // Ends one connection; its disconnect event follows.
    void Close(Connection connection);
    int ConnectionCount() const { return static_cast<int>(_connections.size()); }

    std::function<void(Connection)> onConnected;
    std::function<void(Connection)> onDisconnected;
    std::function<void(Connection, int16_t id, const QByteArray& body)> onMessage;

private:
    struct Peer;

    void Accept();
    void Drop(Connection connection);

    std::unique_ptr<QTcpServer> _server;
    std::map<Connection, std::unique_ptr<Peer>> _connections;
    Connection _next = 1;
    int _capacity = 0;
    QObject _context; // ends the socket callbacks with this object
};

// A table process's side.
class Client {
public:
    Client();
    ~Client();

    void Connect(quint16 port);
    // Waits at most that long for a connection under way; its connect event comes from within, and one not made in time
    // is lost. False unless connected.
    bool WaitConnected(int timeoutMs);
    void Disconnect();
    bool IsConnected() const;
    void Send(int16_t id, const QByteArray& body);
    // Hands what was sent to the system now rather than when the event loop next turns.
    void Flush();

    std::function<void()> onConnected;
    // Also when the connection could not be made.
    std::function<void()> onDisconnected;
    MessageHandler onMessage;

private:
    void End();

    std::unique_ptr<QTcpSocket> _socket;
    Framing _framing;
    bool _connected = false;
    bool _ended = true;
    QObject _context;
};

} // namespace LocalLink
