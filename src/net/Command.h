#pragma once

// A received message that waits for its turn in CommandManager. Features do not derive from this: they write a static
// Run and give it a dispatch row (net/Veltrane_PacketProcess.h).

#include "net/zq_network/pk_encoder.h"

#include <cstdint>

class Command {
public:
    static constexpr int64_t kLoginServer = -1;

    virtual ~Command() = default;

    // Applies the message, unless the desktop edition hands it to a table process.
    void RunCommand();

    int64_t gcKey = kLoginServer; // the slot whose tunnel the message came through
    bool direct = false;          // goes ahead of the table's other messages
    double dueTime = 0;           // on the frame clock

protected:
    virtual MessageView Info() const = 0;
    virtual void Apply() = 0;
};
