#pragma once

// Dispatch: one row for each message that the client acts on. A message without a row is dropped.
//
// A command is a struct with a static Run, and its area lists it in the function that app/Areas.cpp calls:
//
//     struct Cmd_P_Seat_INFO {
//         static void Run(const P_Seat_INFO& info, int64_t gcKey, Command* command);
//     };
//     struct Cmd_P_Get_Balance_RES {
//         static void Run(const P_Get_Balance_RES& info); // the login server's need no key
//     };
//
//     void RegisterTableRows(Veltrane_PacketProcess& rows) {
//         rows.Add(Cmd_P_Seat_INFO::Run, OverlayRule::Keep);
//         rows.Add(Cmd_P_Seat_RES::Run, OverlayRule::Hide, Queueing::Direct);
//     }
//
// Run's first parameter gives the row its class and id. The message lives only as long as the call, and `command` is
// null in a table process of the desktop edition.

#include "net/Command.h"

#include <functional>
#include <map>
#include <memory>

// What the arrival of a message does to the loading overlay, even if the message then cannot be read.
enum class OverlayRule { Keep, Hide, HideAfterHalfSecond };

enum class Queueing {
    InOrder,
    Direct,         // ahead of the table's other messages: the seat answer
    OpensContainer, // first creates the slot's queues, without which its messages are dropped: the connect answer
};

class Veltrane_PacketProcess {
public:
    // Only stored, and cast back by the row's own `read`.
    using AnyRun = void (*)();

    struct Row {
        // Null if the bytes are not a message of the row's class.
        std::unique_ptr<Command> (*read)(AnyRun run, QByteArrayView bytes, bool relayed);
        AnyRun run;
        OverlayRule overlay;
        Queueing queueing;
    };

    template <class M, class... Rest>
    void Add(void (*run)(const M&, Rest...), OverlayRule overlay, Queueing queueing = Queueing::InOrder) {
        AddAt(M::kId, run, overlay, queueing);
    }

    // For a class that also arrives under an id other than its own.
    template <class M, class... Rest>
    void AddAt(uint32_t id, void (*run)(const M&, Rest...), OverlayRule overlay,
               Queueing queueing = Queueing::InOrder) {
        Insert(id, {&MessageCommand<M, Rest...>::Read, reinterpret_cast<AnyRun>(run), overlay, queueing});
    }

    // Reads one whole message and queues its command. `gcKey` names its tunnel, if it came through one. `overlay`, when
    // given, is followed in place of the row's own rule.
    void Dispatch(uint32_t id, QByteArrayView bytes, std::optional<int64_t> gcKey = {},
                  std::optional<OverlayRule> overlay = {}) const;
    // Whether the message answers a request that the client waits for: it ends the overlay's wait, it is an answer that
    // leaves the overlay to another, or it is a table's answer to the request to join. Pushes do not.
    bool IsAnswer(uint32_t id) const;

    const std::map<uint32_t, Row>& Rows() const { return _rows; }

    // A message of a tunnel that cannot be read, after it has been logged and dropped.
    std::function<void(uint32_t id, int64_t gcKey)> onUnreadable;

private:
    template <class M, class... Rest>
    class MessageCommand final : public Command {
    public:
        static std::unique_ptr<Command> Read(AnyRun run, QByteArrayView bytes, bool relayed) {
            auto* command = new MessageCommand;
            command->_run = reinterpret_cast<decltype(_run)>(run);
            return KeepIfRead(command, command->_info, bytes, relayed);
        }

    private:
        MessageView Info() const override { return _info; }
        void Apply() override {
            if constexpr (sizeof...(Rest) == 0)
                _run(_info);
            else
                _run(_info, gcKey, this);
        }

        M _info;
        void (*_run)(const M&, Rest...) = nullptr;
    };

    // Takes ownership of a plain pointer, which spares every row the compiling of a unique_ptr of its own.
    static std::unique_ptr<Command> KeepIfRead(Command* command, MessageRef info, QByteArrayView bytes, bool relayed);
    void Insert(uint32_t id, const Row& row);

    std::map<uint32_t, Row> _rows;
};
