#include "lobby/lists/Subscription.h"

#include "net/NetworkManager.h"

void Subscription::End() {
    const EndRequest end = std::exchange(_end, {});
    if (end && NetworkManager::Instance().IsLsConnected())
        end(NetworkManager::Instance());
}
