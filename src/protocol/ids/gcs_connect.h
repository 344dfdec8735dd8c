#pragma once

// Message ids of the game server's connection channel.

#include "net/zq_network/Macro.h"

namespace gcs_connect {

inline constexpr uint32_t Connect_REQ = Macro::PTYPE_DECLARE(11, 1101);
inline constexpr uint32_t Connect_RES = Macro::PTYPE_DECLARE(11, 1102);
inline constexpr uint32_t Login_INFO = Macro::PTYPE_DECLARE(11, 1111);
inline constexpr uint32_t GCS_Error_INFO = Macro::PTYPE_DECLARE(11, 1112);
inline constexpr uint32_t Close_REQ = Macro::PTYPE_DECLARE(11, 1121);
inline constexpr uint32_t Close_RES = Macro::PTYPE_DECLARE(11, 1122);
inline constexpr uint32_t Connect_Version_REQ = Macro::PTYPE_DECLARE(11, 1131);
inline constexpr uint32_t Connect_Version_RES = Macro::PTYPE_DECLARE(11, 1132); // servers also answer with 1131

} // namespace gcs_connect
