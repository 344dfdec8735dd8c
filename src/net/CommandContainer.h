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
    // For the frame loop's rest: now while a command waits for its turn; Behaviour::Polling while a delayed one
    // waits, since only one is looked at a frame; Behaviour::OnlyOnEvents when empty.
    double StepsDue(double now) const;
    bool HasTurnsWaiting() const { return !_direct.empty() || !_inOrder.empty(); }
    // Drops every command; safe from inside one that is running.
    void Clear();

private:
    using Queue = std::deque<std::unique_ptr<Command>>;

    static std::unique_ptr<Command> Take(Queue& queue);

    Queue _delayed;
    Queue _direct;
    Queue _inOrder;
};
