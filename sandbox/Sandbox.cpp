#include "sandbox/Sandbox.h"

#include "sandbox/core/World.h"

namespace sandbox {

struct Sandbox::Parts {
    explicit Parts(const Options& options) : world(options) {
        // The one list of areas.
    }

    World world;
};

Sandbox::Sandbox(const Options& options) : _parts(std::make_unique<Parts>(options)) {}

Sandbox::~Sandbox() = default;

QUrl Sandbox::BaseUrl() const {
    return {}; // TODO(wire-up): WebServer::BaseUrl()
}

void Sandbox::Advance(std::chrono::milliseconds elapsed) {
    _parts->world.scheduler.Advance(elapsed);
}

Reply Sandbox::Command(const QStringList& words) {
    return _parts->world.switches.Run(words);
}

QStringList Sandbox::Faults() const {
    return _parts->world.faults;
}

int Sandbox::HeldWebRequests() const {
    return 0; // TODO(wire-up): WebServer::HeldRequests()
}

World& Sandbox::GetWorld() {
    return _parts->world;
}

} // namespace sandbox
