// Accepts the clients' links, and owns the switches that act on them.
#pragma once

#include "sandbox/login/Connection.h"

#include <QTcpServer>

namespace sandbox {

class LoginServer {
public:
    explicit LoginServer(World& world);

    uint16_t Port() const { return _listener.serverPort(); }
    void SetDown(bool down);

private:
    void Accept();
    void CutAll();
    Reply Push(const QString& name, const QStringList& words);
    std::vector<Tunnel*> Tunnels() const;

    World& _world;
    QTcpServer _listener;
    std::vector<std::unique_ptr<Connection>> _connections; // after the listener, which owns their sockets
    bool _down = false;
};

} // namespace sandbox
