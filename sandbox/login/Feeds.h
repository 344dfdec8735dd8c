// List subscriptions. A feed is pushed when it starts, and again whenever its content turns out to have changed, so
// whatever changes a list need not know who is watching.
#pragma once

#include "sandbox/core/World.h"

namespace sandbox {

// Fills a push's window fields and rows. The indexes are echoed as they were asked, since the client steers by them.
template <class Push, class Row>
void FillWindow(Push& push, std::vector<Row>& window, int32_t first, int32_t end, const std::vector<Row>& all) {
    constexpr int64_t kMostRows = 50; // so that the longest rows fit one frame
    push.s_idx = first;
    push.e_idx = end;
    push.total_cnt = int32_t(all.size());
    const int64_t from = std::clamp<int64_t>(first, 0, push.total_cnt);
    const int64_t to = std::clamp<int64_t>(end, from, std::min<int64_t>(from + kMostRows, push.total_cnt));
    window.assign(all.begin() + from, all.begin() + to);
}

class Feeds {
public:
    explicit Feeds(World& world);

    // `make` returns the push. It replaces the link's running feed of that message.
    template <class Make>
    void Start(Link& link, Make make) {
        Start(link, decltype(make())::kId, [make](const Sink& sink) { sink(make()); });
    }

    // Ends the feed of Push at that request, which is answered whether or not one is running.
    template <class Push, class Request, class Answer>
    void EndOn() {
        _world.router.On<Link, Request>(
            [this](Link& link, const Request&) {
                _feeds.erase({&link, Push::kId});
                link.Send(Answer());
            },
            Access::Anyone);
    }

    // Pushes what has changed now, and not at the next look.
    void Refresh();

private:
    using Sink = std::function<void(MessageView)>;
    struct Feed {
        std::function<void(const Sink&)> make;
        QByteArray lastSent;
    };

    void Start(Link& link, uint32_t pushId, std::function<void(const Sink&)> make);
    void PushIfChanged(Link& link, Feed& feed);
    void Watch();

    World& _world;
    std::map<std::pair<Link*, uint32_t>, Feed> _feeds;
    Timer _nextLook;
};

} // namespace sandbox
