/*
 * Listens for clients, keeps a Connection for each socket, and registers switches that cut, stall
 * or push to them. A connection leaves the list through the callback that Accept gives it, which
 * runs from the event loop after the socket has closed.
 */
#include "sandbox/login/LoginServer.h"

#include "protocol/WireEnums.h"
#include "sandbox/core/Messages.h"

#include <QTcpSocket>

namespace sandbox {

LoginServer::LoginServer(World& world) : _world(world) {
    // Loopback only, with no port given: the system picks a free one, which Port reports.
    if (!_listener.listen(QHostAddress::LocalHost))
        throw std::runtime_error("the login server cannot listen: " + _listener.errorString().toStdString());
    QObject::connect(&_listener, &QTcpServer::newConnection, &_listener, [this] { Accept(); });

    world.switches.Add("drop", [this](const QStringList&) {
        CutAll();
        return Reply{};
    });
    world.switches.Add("stall", [this](const QStringList&) {
        std::ranges::for_each(_connections, &Connection::Stall);
        return Reply{};
    });
    world.switches.Add("close-tunnels", [this](const QStringList&) {
        std::ranges::for_each(Tunnels(), &Tunnel::Close);
        return Reply{};
    });
    world.switches.Add("push MESSAGE [FIELD...]",
                       [this](const QStringList& words) { return Push(words[0], words.mid(1)); });
}

// The port stays bound while the server is down: given up, another process might take it.
void LoginServer::SetDown(bool down) {
    // Set before the cut, so that clients that reconnect are turned away in Accept.
    _down = down;
    if (down)
        CutAll();
}

void LoginServer::Accept() {
    const auto forget = [this](Connection& closed) {
        std::erase_if(_connections, [&](const auto& connection) { return connection.get() == &closed; });
    };
    while (QTcpSocket* socket = _listener.nextPendingConnection()) {
        _connections.push_back(std::make_unique<Connection>(_world, *socket, forget));
        // While down, a client is accepted and dropped at once, and its Connection is forgotten in
        // the usual way.
        if (_down)
            _connections.back()->Cut();
    }
}

void LoginServer::CutAll() {
    // Cut does not shrink _connections during this loop, because the closing callback is queued.
    std::ranges::for_each(_connections, &Connection::Cut);
}

std::vector<Tunnel*> LoginServer::Tunnels() const {
    std::vector<Tunnel*> tunnels;
    for (const auto& connection : _connections)
        std::ranges::copy(connection->Tunnels(), std::back_inserter(tunnels));
    return tunnels;
}

Reply LoginServer::Push(const QString& name, const QStringList& words) {
    const CatalogueEntry* entry = MessageNamed(name);
    if (!entry)
        return Failure("no message " + name);
    const auto fields = ParseFields(words);
    if (!fields)
        return Failure("a FIELD is path=value");
    const auto [made, error] = MakeMessage(*entry, *fields);
    if (!made)
        return Failure(error);

    int sent = 0;
    const auto sendTo = [&sent, &message = made->message](auto* peer) {
        peer->Send(message);
        ++sent;
    };
    // The category in the id's upper half picks the receivers: below SYS it is every open tunnel,
    // otherwise every logged-in link.
    if (entry->id >> 16 < uint32_t(_e_lcs_seg::SYS))
        std::ranges::for_each(Tunnels(), sendTo);
    else
        std::ranges::for_each(_world.LoggedInLinks(), sendTo);
    return sent ? Reply{} : Failure("there is nobody to push it to");
}

} // namespace sandbox
