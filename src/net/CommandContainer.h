#pragma once

#include "net/Command.h"

#include <deque>
#include <memory>

// The waiting commands of one connection. Each queue runs at most one a frame, which the pacing of a hand relies on.
class CommandContainer {
public:
    void Push(std::unique_ptr<Command> command, double now);
    void ProcessCommand(double now);
    // Runs what waits in the two queues now, all of it.
    void ProcessAll(double now);
    // Drops every command; safe from inside one that is running.
    void Clear();

private:
    using Queue = std::deque<std::unique_ptr<Command>>;

    static std::unique_ptr<Command> Take(Queue& queue);

    Queue _delayed;
    Queue _direct;
    Queue _inOrder;
};
