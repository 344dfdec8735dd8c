#pragma once

#include "engine/Node.h"

#include <functional>
#include <type_traits>
#include <utility>

// The base of the widget handles. Every On...(owner, handler) takes a member function of the owner or a lambda, with
// the event's arguments or with none. An owner has one handler for each event, which ends with it.
class Widget : public Node {
public:
    Widget() = default;
    Widget(const Node& node) : Node(node) {}

protected:
    template <class... Arguments, class O, class F>
    void Listen(const char* signal, O* owner, F handler) const {
        On(signal, owner, [owner, handler](const QVariantList& values) mutable {
            [&]<size_t... I>(std::index_sequence<I...>) {
                Invoke(owner, handler, values.value(I).template value<Arguments>()...);
            }
            (std::index_sequence_for<Arguments...>{});
        });
    }

    template <class O, class F, class... Arguments>
    static decltype(auto) Invoke([[maybe_unused]] O* owner, F& handler, [[maybe_unused]] Arguments... arguments) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            if constexpr (std::is_invocable_v<F, O*, Arguments...>)
                return std::invoke(handler, owner, arguments...);
            else
                return std::invoke(handler, owner);
        } else if constexpr (std::is_invocable_v<F&, Arguments...>) {
            return handler(arguments...);
        } else {
            return handler();
        }
    }

    // The item that one of this part's properties holds.
    Node Part(const char* property) const;
};
