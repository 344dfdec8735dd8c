/*
 * Moves framed messages over loopback TCP between one Server and its Clients. Received bytes go
 * through Framing, which keeps an incomplete frame until the rest arrives and hands whole ones to
 * onMessage. The socket callbacks are bound to _context, so they can be cut before a socket is
 * dropped. Endings are reported through queued calls, so a connection's state is not torn down by
 * its own socket's signal while a callback is still using it.
 */
#include "desktop/link/LocalLink.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

namespace LocalLink {
namespace {

// Two bytes of id and four of body length.
constexpr qsizetype kFrameHeader = 6;

} // namespace

bool Framing::Take(const QByteArray& bytes, const MessageHandler& handler) {
    _pending.append(bytes);
    qsizetype at = 0;
    // Takes as many whole frames as have arrived. With 15 bytes pending and a first body of 4,
    // that frame ends at 10; the 5 bytes left are less than a header and wait for the next call.
    while (_pending.size() - at >= kFrameHeader) {
        const auto id = qFromLittleEndian<int16_t>(_pending.constData() + at);
        const auto length = qFromLittleEndian<uint32_t>(_pending.constData() + at + 2);
        // Tested before waiting for the body, so an oversized length ends the stream at once
        // instead of letting _pending grow towards it.
        if (length > kLongestBody)
            return false;
        if (_pending.size() - at - kFrameHeader < qsizetype(length))
            break;
        const QByteArray body = _pending.mid(at + kFrameHeader, length);
        at += kFrameHeader + length;
        if (handler)
            handler(id, body);
    }
    // The used bytes go in one removal after the loop, as at already marks how far the frames have
    // been read.
    _pending.remove(0, at);
    return true;
}

QByteArray Framing::Frame(int16_t id, const QByteArray& body) {
    QByteArray frame(kFrameHeader, '\0');
    qToLittleEndian(id, frame.data());
    qToLittleEndian(static_cast<uint32_t>(body.size()), frame.data() + 2);
    return frame + body;
}

struct Server::Peer {
    QTcpSocket* socket; // owned by the Qt server until it is deleted later
    Framing framing;
};

Server::Server() = default;

Server::~Server() {
    Stop();
}

bool Server::Listen(quint16 port, int capacity) {
    // Listening again first drops the earlier connections, and their onDisconnected calls still
    // follow.
    Stop();
    _capacity = capacity;
    _server = std::make_unique<QTcpServer>();
    // Leaves room for one connection beyond the limit to reach Accept, which closes it.
    _server->setMaxPendingConnections(capacity + 1);
    QObject::connect(_server.get(), &QTcpServer::newConnection, &_context, [this] { Accept(); });
    if (_server->listen(QHostAddress::LocalHost, port))
        return true;
    _server.reset();
    return false;
}

void Server::Stop() {
    // What was sent last still goes out: a table told to quit at a logout must hear it before its connection goes.
    for (const auto& [connection, peer] : _connections)
        peer->socket->flush();
    // Drop erases the entry, so the loop takes the first one afresh each time instead of holding
    // an iterator.
    while (!_connections.empty())
        Drop(_connections.begin()->first);
    // The sockets belong to the Qt server, so it goes last, when no Peer points at them any more.
    _server.reset();
}

bool Server::IsListening() const {
    return _server && _server->isListening();
}

quint16 Server::Port() const {
    return IsListening() ? _server->serverPort() : 0;
}

void Server::Accept() {
    while (QTcpSocket* socket = _server ? _server->nextPendingConnection() : nullptr) {
        // With a capacity of 2, a third connection is aborted here before it gets a number or
        // callbacks, so neither onConnected nor onDisconnected is called for it.
        if (ConnectionCount() >= _capacity) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Numbers are not reused, even after Stop and Listen, so a late event cannot be taken for
        // one of a newer connection.
        const Connection connection = _next++;
        _connections[connection] = std::make_unique<Peer>(Peer{socket, {}});
        QObject::connect(socket, &QTcpSocket::readyRead, &_context, [this, connection] {
            // The callback holds the number and looks the peer up, since the entry may have been
            // dropped in the meantime.
            const auto found = _connections.find(connection);
            if (found == _connections.end())
                return;
            const bool framed = found->second->framing.Take(found->second->socket->readAll(),
                                                            [this, connection](int16_t id, const QByteArray& body) {
                                                                if (onMessage && _connections.contains(connection))
                                                                    onMessage(connection, id, body);
                                                            });
            if (!framed)
                Close(connection);
        });
        // Queued because abort signals at once: a Close called from onMessage would otherwise
        // erase the peer while its Framing is still in Take.
        QObject::connect(
            socket, &QTcpSocket::disconnected, &_context, [this, connection] { Drop(connection); },
            Qt::QueuedConnection);
        // Told on a later turn, as every other event.
        QMetaObject::invokeMethod(
            &_context,
            [this, connection] {
                // The connection may have been dropped before this turn. Its onConnected is then
                // skipped, though onDisconnected still comes.
                if (onConnected && _connections.contains(connection))
                    onConnected(connection);
            },
            Qt::QueuedConnection);
    }
}

void Server::Send(Connection connection, int16_t id, const QByteArray& body) {
    if (const auto found = _connections.find(connection); found != _connections.end())
        found->second->socket->write(Framing::Frame(id, body));
}

void Server::SendToAll(int16_t id, const QByteArray& body) {
    const QByteArray frame = Framing::Frame(id, body);
    for (const auto& [connection, peer] : _connections)
        peer->socket->write(frame);
}

void Server::Close(Connection connection) {
    if (const auto found = _connections.find(connection); found != _connections.end())
        found->second->socket->abort();
}

void Server::Drop(Connection connection) {
    const auto found = _connections.find(connection);
    // A connection that is already gone is ignored, so onDisconnected is called at most once for
    // each.
    if (found == _connections.end())
        return;
    QTcpSocket* socket = found->second->socket;
    _connections.erase(found);
    // The callbacks are cut before abort, so its disconnected signal does not lead back here.
    // Deletion waits for the event loop.
    socket->disconnect(&_context);
    socket->abort();
    socket->deleteLater();
    QMetaObject::invokeMethod(
        &_context,
        [this, connection] {
            if (onDisconnected)
                onDisconnected(connection);
        },
        Qt::QueuedConnection);
}

Client::Client() = default;

Client::~Client() {
    if (_socket)
        _socket->disconnect(&_context);
}

void Client::Connect(quint16 port) {
    // Must come before the resets below, as Disconnect sets _ended, and End would then report
    // nothing for the new connection.
    Disconnect();
    // Drops any half frame left from the previous connection.
    _framing = {};
    _connected = false;
    _ended = false;
    _socket = std::make_unique<QTcpSocket>();
    QObject::connect(_socket.get(), &QTcpSocket::connected, &_context, [this] {
        _connected = true;
        if (onConnected)
            onConnected();
    });
    QObject::connect(_socket.get(), &QTcpSocket::readyRead, &_context, [this] {
        if (!_framing.Take(_socket->readAll(), onMessage))
            _socket->abort();
    });
    QObject::connect(
        _socket.get(), &QTcpSocket::disconnected, &_context, [this] { End(); }, Qt::QueuedConnection);
    // A connection that was never made has no disconnect of its own.
    QObject::connect(_socket.get(), &QTcpSocket::errorOccurred, &_context, [this] {
        // Once connected, an error that ends the link also brings disconnected, which already
        // leads to End.
        if (!_connected)
            QMetaObject::invokeMethod(
                &_context, [this] { End(); }, Qt::QueuedConnection);
    });
    _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    _socket->connectToHost(QHostAddress::LocalHost, port);
}

void Client::End() {
    // Whichever signal comes first reports the end, and later ones find _ended set. Disconnect
    // sets it too, which keeps a requested end silent.
    if (std::exchange(_ended, true))
        return;
    if (onDisconnected)
        onDisconnected();
}

// Asked for, so no event follows.
void Client::Disconnect() {
    _ended = true;
    if (!_socket)
        return;
    _socket->disconnect(&_context);
    _socket->abort();
    // Deleted later rather than here, as the caller may be inside one of this socket's own
    // callbacks.
    _socket.release()->deleteLater();
}

bool Client::WaitConnected(int timeoutMs) {
    if (!_socket || _ended)
        return false;
    if (_socket->state() != QAbstractSocket::ConnectedState)
        _socket->waitForConnected(timeoutMs);
    return IsConnected();
}

bool Client::IsConnected() const {
    return _socket && _socket->state() == QAbstractSocket::ConnectedState;
}

void Client::Send(int16_t id, const QByteArray& body) {
    // A message sent while not connected is dropped, not kept for a later connection.
    if (IsConnected())
        _socket->write(Framing::Frame(id, body));
}

void Client::Flush() {
    if (IsConnected())
        _socket->flush();
}

} // namespace LocalLink
