// A login link that keeps what it is sent, for the answers and pushes that go to a player's lobby.
#pragma once

#include "sandbox/core/World.h"

#include <gtest/gtest.h>

#include <optional>

namespace sandbox {

class InboxLink final : public Link {
public:
    void Send(MessageView message) override {
        QByteArray bytes;
        EXPECT_TRUE(pk_encoder::write(message, bytes));
        inbox.emplace_back(message.header->message_id(), bytes);
    }
    void Dismiss() override {}

    template <class T>
    std::optional<T> Last() const {
        for (auto entry = inbox.rbegin(); entry != inbox.rend(); ++entry)
            if (T message; entry->first == T::kId && pk_encoder::read(message, entry->second))
                return message;
        return std::nullopt;
    }

    std::vector<std::pair<uint32_t, QByteArray>> inbox;
};

} // namespace sandbox
