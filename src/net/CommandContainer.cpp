#include "net/CommandContainer.h"

#include "engine/Behaviour.h"

void CommandContainer::Push(std::unique_ptr<Command> command, double now) {
    Queue& queue = command->dueTime > now ? _delayed : command->direct ? _direct : _inOrder;
    queue.push_back(std::move(command));
}

std::unique_ptr<Command> CommandContainer::Take(Queue& queue) {
    if (queue.empty())
        return nullptr;
    std::unique_ptr<Command> head = std::move(queue.front());
    queue.pop_front();
    return head;
}

void CommandContainer::ProcessCommand(double now) {
    if (std::unique_ptr<Command> command = Take(_delayed)) {
        if (command->dueTime <= now)
            command->RunCommand();
        else
            _delayed.push_back(std::move(command));
    }
    // A direct command runs whenever it heads its queue. Were the second of two waiting seat answers held until a
    // third came, the table's every other message would wait behind it, perhaps for good.
    for (Queue* queue : {&_direct, &_inOrder}) {
        if (const std::unique_ptr<Command> command = Take(*queue))
            command->RunCommand();
    }
}

double CommandContainer::StepsDue(double now) const {
    if (!_delayed.empty())
        return Behaviour::Polling;
    return _direct.empty() && _inOrder.empty() ? Behaviour::OnlyOnEvents : now;
}

void CommandContainer::ProcessAll(double now) {
    while (!_direct.empty() || !_inOrder.empty())
        ProcessCommand(now);
}

void CommandContainer::Clear() {
    _delayed.clear();
    _direct.clear();
    _inOrder.clear();
}
