/*
 * Sorts received commands by gcKey into one container per connection and serves the login server's
 * first, then the tables' in ascending key order. LateUpdate gives each container one round a
 * frame, while RunWaiting empties the turn queues at once. Both loop over a copy of the map, so a
 * command may change the map while it runs.
 */
#include "net/CommandManager.h"

#include "engine/Clock.h"

#include <algorithm>

void CommandManager::Push(std::unique_ptr<Command> command) {
    if (!command)
        return;
    if (command->gcKey == Command::kLoginServer)
        _lsCommandContainer.Push(std::move(command), Clock::Time());
    else if (const auto found = _gsCommandContainer.find(command->gcKey); found != _gsCommandContainer.end())
        found->second->Push(std::move(command), Clock::Time());
}

void CommandManager::AddGSCommandContainer(int64_t gcKey) {
    // Refusing negative keys keeps kLoginServer, which is -1, from ever naming a table.
    if (gcKey >= 0 && !_gsCommandContainer.contains(gcKey))
        _gsCommandContainer[gcKey] = std::make_shared<CommandContainer>();
}

void CommandManager::RemoveGSCommandContainer(int64_t gcKey) {
    if (const auto removed = _gsCommandContainer.extract(gcKey))
        removed.mapped()->Clear();
}

void CommandManager::ClearGSCommand() {
    for (const auto& [gcKey, container] : std::exchange(_gsCommandContainer, {}))
        container->Clear();
}

void CommandManager::RunWaiting() {
    // With time stopped nothing runs, and what is pushed meanwhile stays queued.
    if (Clock::TimeScale() == 0)
        return;
    const auto tables = _gsCommandContainer;
    _lsCommandContainer.ProcessAll(Clock::Time());
    for (const auto& [gcKey, container] : tables)
        container->ProcessAll(Clock::Time());
}

bool CommandManager::IsWaiting(int64_t gcKey) const {
    if (gcKey == Command::kLoginServer)
        return _lsCommandContainer.HasTurnsWaiting();
    const auto found = _gsCommandContainer.find(gcKey);
    // Delayed commands do not count, only those in the two turn queues.
    return found != _gsCommandContainer.end() && found->second->HasTurnsWaiting();
}

double CommandManager::StepsDue() const {
    double due = _lsCommandContainer.StepsDue(Clock::Time());
    for (const auto& [gcKey, container] : _gsCommandContainer) {
        const double its = container->StepsDue(Clock::Time());
        // One delayed command at any table settles the answer, so the remaining tables need not be
        // asked.
        if (its == Polling)
            return Polling;
        due = std::min(due, its);
    }
    return due;
}

void CommandManager::LateUpdate() {
    if (Clock::TimeScale() == 0)
        return;

    // A copy: commands add and remove containers. A removed one has been emptied, so serving it does nothing.
    const auto tables = _gsCommandContainer;
    _lsCommandContainer.ProcessCommand(Clock::Time());
    for (const auto& [gcKey, container] : tables)
        container->ProcessCommand(Clock::Time());
}
