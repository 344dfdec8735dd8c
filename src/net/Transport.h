#pragma once

#include "net/zq_network/pk_encoder.h"

// Where requests go instead of the socket: a table process hands them to its lobby process, and a test records them.
class Transport {
public:
    virtual void SendToLogin(MessageView message) = 0;
    virtual void SendToTable(int64_t gcKey, MessageView message) = 0;
    // A login-server request made for a table's slot, which a table process hands on under that slot's key.
    virtual void SendToLoginFor(int64_t /*gcKey*/, MessageView message) { SendToLogin(message); }

protected:
    ~Transport() = default;
};
