// A loopback stand-in for the login, game and web servers (docs/sandbox.md).
//
// It lives on the caller's thread and needs a running Qt event loop for its sockets. It has no timer of its own: time
// passes only in Advance(), so a test can run it on a virtual clock.
#pragma once

#include <QDateTime>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <cstdint>
#include <memory>

namespace sandbox {

struct World;

struct Options {
    uint64_t seed = 1;
    uint16_t webPort = 0; // 0 takes any free port
    QDateTime startTime = QDateTime::currentDateTimeUtc();
    QString fixtures; // empty: <program dir>/../share/veltrane/sandbox/fixtures
};

struct Reply {
    bool ok = true;
    QString text;
};

class Sandbox {
public:
    // Throws std::runtime_error when a port is taken or a fixture cannot be read.
    explicit Sandbox(const Options& options = {});
    ~Sandbox();

    // What the client's `base` setting must be. It has no trailing slash.
    QUrl BaseUrl() const;
    void Advance(std::chrono::milliseconds elapsed);

    // Runs one switch, such as {"refuse", "P_Seat_REQ", "-1123"}. {"help"} lists them.
    Reply Command(const QStringList& words);

    // Everything that a correct client would not have caused: unhandled requests, malformed input, unknown addresses.
    QStringList Faults() const;
    // Web requests that a switch has left unanswered and whose connection is still open.
    int HeldWebRequests() const;
    // What the web server answers, by the names that `web` and `received` take, such as "club/11".
    QStringList WebCalls() const;

    World& GetWorld();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace sandbox
