#include "lobby/lists/Subscription.h"

#include "net/DesktopLink.h"
#include "net/NetworkManager.h"

void Subscription::End() {
    const EndRequest end = std::exchange(_end, {});
    // A table process has no login link of its own: its lobby's carries the end, or nothing does.
    const DesktopLink* desktop = DesktopLink::Current();
    const bool linked = NetworkManager::Instance().IsLsConnected() || (desktop && desktop->IsTableProcess());
    if (end && linked)
        end(NetworkManager::Instance());
}
