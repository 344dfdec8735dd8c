// The form API's "conf" endpoint, which a client asks before it signs in, with maintenance and the version gates.
#pragma once

#include "sandbox/web/WebServer.h"

namespace sandbox {

class Configuration {
public:
    Configuration(World& world, WebServer& web, uint16_t loginPort);

private:
    QJsonObject StartUp() const;
    QJsonObject Window() const;
    Reply SetMaintenance(const QString& when);
    Reply SetVersion(const QString& gate, const QString& version);

    World& _world;
    const uint16_t _loginPort;
    std::map<QString, QString> _versions{{"force", "0.0.0"}, {"recommend", "0.0.0"}, {"review", ""}};
    int _maintenanceNo = 0;
    QDateTime _maintenanceStart;
    bool _whiteListed = true;
};

} // namespace sandbox
