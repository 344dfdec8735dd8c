/*
 * Settles once whether the process is the lobby, a table or a plain single window, and installs
 * the matching relay as the DesktopLink. Arguments beyond the program's name lead to the table
 * branch, none to the lobby. A table takes its token, port and frame from the environment and
 * opens its relay with them, while the lobby starts to listen. The getters read what was settled
 * on the way.
 */
#include "desktop/DesktopEdition.h"

#include "desktop/lobby/LobbyRelay.h"
#include "desktop/lobby/TableLauncher.h"
#include "desktop/table/TableArguments.h"
#include "desktop/table/TableRelay.h"
#include "engine/services/Settings.h"
#include "framework/JQDebug.h"

#include <cstdio>

namespace desktop {
namespace {

Edition edition = Edition::OneWindow;
std::optional<QRect> openingFrame;

// Taken from the environment at once, so that nothing this process starts inherits it.
QString TakeVariable(const char* name) {
    const QString value = qEnvironmentVariable(name);
    qunsetenv(name);
    return value;
}

std::optional<int> StartTable(const QStringList& arguments) {
    const auto table = ReadTableArguments(arguments);
    // All three variables are taken before the checks, so a refused start has removed them as
    // well.
    const QString token = TakeVariable(kTokenVariable);
    const QString portText = TakeVariable(kRelayPortVariable);
    openingFrame = ReadOpeningFrame(TakeVariable(kOpeningFrameVariable));
    bool portRead = false;
    const uint port = portText.toUInt(&portRead);
    if (!table || token.isEmpty()) {
        std::fprintf(stderr, "veltrane: a table process is started by its lobby, with a key and a port\n");
        return 2;
    }
    edition = Edition::Table;
    JQDebug::Log("SceneSelecter", "GCKey[{0}] / Port[{1}]", table->gcKey, table->port);
    TableRelay& relay = TableRelay::Instance();
    DesktopLink::Install(&relay);
    // A port that does not parse or lies outside 1 to 65535, such as 70000, gives way to the
    // relayPort setting.
    relay.Open(table->gcKey, portRead && port > 0 && port <= 65535 ? quint16(port) : Settings::Get().relayPort, token);
    return std::nullopt;
}

} // namespace

std::optional<int> StartEdition(const QStringList& arguments) {
    if (!Settings::Get().desktop || edition != Edition::OneWindow)
        return std::nullopt;
    if (arguments.size() > 1)
        return StartTable(arguments);
    edition = Edition::Lobby;
    JQDebug::Log("SceneSelecter", "Load Lobby");
    LobbyRelay& relay = LobbyRelay::Instance();
    DesktopLink::Install(&relay);
    relay.Listen();
    return std::nullopt;
}

Edition CurrentEdition() {
    return edition;
}

std::optional<QRect> OpeningFrame() {
    return openingFrame;
}

} // namespace desktop
