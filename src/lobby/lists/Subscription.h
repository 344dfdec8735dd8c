#pragma once

// A login-server subscription that ends with its owner. Send the start request, and say here how it ends:
//
//     _subscription.Begin(&NetworkManager::lcs_tgm_P_MTT_Recommended_End_REQ);
//     NetworkManager::Instance().lcs_tgm_P_MTT_Recommended_REQ(first, end);

#include <functional>

class NetworkManager;

class Subscription {
public:
    using EndRequest = std::function<void(NetworkManager&)>;

    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { End(); }

    // Sends nothing: on the server a start request replaces the running one of its kind. Before another kind, End.
    void Begin(EndRequest end) { _end = std::move(end); }
    // Sends the end request once, unless the link is down, which has ended every subscription. A desktop table process
    // sends it through its lobby.
    void End();
    bool IsRunning() const { return static_cast<bool>(_end); }

private:
    EndRequest _end;
};
