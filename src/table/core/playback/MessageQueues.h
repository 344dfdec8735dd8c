#pragma once

#include <deque>
#include <optional>
#include <tuple>

// One first-in, first-out queue for each of the message classes.
template <class... Messages>
class MessageQueues {
public:
    template <class M>
    void Push(const M& message) {
        std::get<std::deque<M>>(_queues).push_back(message);
    }

    // Removes and gives the oldest of that class.
    template <class M>
    std::optional<M> Take() {
        auto& queue = std::get<std::deque<M>>(_queues);
        if (queue.empty())
            return std::nullopt;
        std::optional<M> oldest = std::move(queue.front());
        queue.pop_front();
        return oldest;
    }

    // Empties every queue but those of the classes named.
    template <class... Kept>
    void Clear() {
        MessageQueues rest;
        (std::get<std::deque<Kept>>(rest._queues).swap(std::get<std::deque<Kept>>(_queues)), ...);
        *this = std::move(rest);
    }

private:
    std::tuple<std::deque<Messages>...> _queues;
};
