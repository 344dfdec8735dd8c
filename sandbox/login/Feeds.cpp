/*
 * Keeps one feed for each link and push id, and sends a push when its encoded bytes differ from
 * the last. Start pushes at once; Watch then looks every second while feeds remain.
 */
#include "sandbox/login/Feeds.h"

namespace sandbox {

using namespace std::chrono_literals;

Feeds::Feeds(World& world) : _world(world) {
    world.router.linkClosed.push_back(
        [this](Link& link) { std::erase_if(_feeds, [&](const auto& entry) { return entry.first.first == &link; }); });
}

void Feeds::Start(Link& link, uint32_t pushId, std::function<void(const Sink&)> make) {
    PushIfChanged(link, _feeds[{&link, pushId}] = {std::move(make)});
    Watch();
}

void Feeds::Refresh() {
    for (auto& [key, feed] : _feeds)
        PushIfChanged(*key.first, feed);
}

void Feeds::PushIfChanged(Link& link, Feed& feed) {
    feed.make([&](MessageView push) {
        QByteArray bytes;
        // A push that fails to encode is still sent, leaving the link to deal with it.
        if (!pk_encoder::write(push, bytes) || std::exchange(feed.lastSent, bytes) != bytes)
            link.Send(push);
    });
}

void Feeds::Watch() {
    if (_feeds.empty() || _nextLook.IsPending())
        return;
    _nextLook = _world.scheduler.After(1s, [this] {
        Refresh();
        Watch();
    });
}

} // namespace sandbox
