#pragma once

#include "framework/JQDebug.h"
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
    virtual void SendToLoginFor(int64_t /*gcKey*/, MessageView message) { SendToLogin(message); }
    virtual void ShowOverlay(Overlay overlay);

    // Sends on the login-server link, covers the screen, and logs one line under the operation's name: the text filled
    // with the values, or as it stands when there are none.
    template <class... Values>
    void Send(const char* operation, MessageView message, Overlay overlay, const QString& text = {},
              const Values&... values) {
        SendToLogin(message);
        ShowOverlay(overlay);
        JQDebug::Log(operation, text, values...);
    }

    // On the login-server link for a table's slot: a desktop table process hands it to the lobby process under that
    // slot's key, not its own.
    template <class... Values>
    void SendFor(const char* operation, int64_t gcKey, MessageView message, Overlay overlay, const QString& text = {},
                 const Values&... values) {
        SendToLoginFor(gcKey, message);
        ShowOverlay(overlay);
        JQDebug::Log(operation, text, values...);
    }

    // The same through the tunnel of a table's slot.
    template <class... Values>
    void Send(const char* operation, int64_t gcKey, MessageView message, Overlay overlay, const QString& text = {},
              const Values&... values) {
        SendToTable(gcKey, message);
        ShowOverlay(overlay);
        JQDebug::Log(operation, text, values...);
    }

    // A desktop table process asks through the lobby process, which takes the answer: it has nothing to wait for. A
    // refused start never comes back to the table, whose overlay would stay until its time-out and then blame the
    // connection.
    static Overlay SpinnerOutsideTableProcess() { return OutsideTableProcess(Overlay::Spinner); }
    static Overlay OutsideTableProcess(Overlay overlay);
};
