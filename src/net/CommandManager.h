#pragma once

#include "framework/JQMonoSingleton.h"
#include "net/CommandContainer.h"

#include <map>

// Runs received messages after all other work of a frame: the login server's container first, then each table's.
// A running command may push commands and open or close tables, its own too.
class CommandManager final : public JQMonoSingleton<CommandManager> {
public:
    // A command for a slot without a container is dropped.
    void Push(std::unique_ptr<Command> command);

    // An existing container keeps its commands. A new one is first served in the next round.
    void AddGSCommandContainer(int64_t gcKey);
    void RemoveGSCommandContainer(int64_t gcKey);
    // Drops every table's container; the login server's commands stay.
    void ClearGSCommand();
    // Runs every waiting command now, in order, for a process whose messages have had their turn elsewhere.
    void RunWaiting();
    // Whether that connection's queue (Command::kLoginServer for the login link's) holds a message that waits for its
    // turn, which comes in this frame's or a later one's.
    bool IsWaiting(int64_t gcKey) const;

private:
    void LateUpdate() override;
    // Each queue runs one command a frame; delayed commands are looked at one a frame too.
    double StepsDue() const override;

    CommandContainer _lsCommandContainer;
    // Shared, so that a container outlives the command that removes it.
    std::map<int64_t, std::shared_ptr<CommandContainer>> _gsCommandContainer;
};
