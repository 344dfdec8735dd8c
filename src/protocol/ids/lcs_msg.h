#pragma once

// Message ids of the login server's recommendation channel.

#include "net/zq_network/Macro.h"

namespace lcs_msg {

inline constexpr uint32_t RingGame_Recommend_Config_INFO = Macro::PTYPE_DECLARE(104, 1001);

} // namespace lcs_msg
