#pragma once

#include "net/zq_network/pk_encoder.h"

#include <cstdint>

// What the request operations stand on. A request is sent at once and never queued or retried: on a link or tunnel that
// is down it is lost, and the overlay's time-out tells the player. The handler of the answer hides the overlay.
class RequestSender {
public:
    // What covers the screen until the answer arrives.
    enum class Overlay {
        None,
        Blocker, // swallows input but shows nothing
        Spinner,
    };

    virtual ~RequestSender() = default;

protected:
    virtual void SendToLogin(MessageView message) = 0;
    virtual void SendToTable(int64_t gcKey, MessageView message) = 0;
    virtual void ShowOverlay(Overlay overlay);

    void Send(MessageView message, Overlay overlay) {
        SendToLogin(message);
        ShowOverlay(overlay);
    }

    void Send(int64_t gcKey, MessageView message, Overlay overlay) {
        SendToTable(gcKey, message);
        ShowOverlay(overlay);
    }
};
