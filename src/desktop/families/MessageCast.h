#pragma once

#include "net/zq_network/pk_encoder.h"

namespace families {

// The message itself, when it is one of class M.
template <class M>
const M* As(MessageView message) {
    return message.header->message_id() == M::kId ? static_cast<const M*>(message.body.value) : nullptr;
}

} // namespace families
