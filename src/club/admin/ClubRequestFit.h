#pragma once

#include "net/zq_network/pk_encoder.h"

// Whether the request goes in one frame to the login server. A longer one would be refused by the peer, which drops
// the link, so a screen says so and sends nothing.
bool FitsOneFrame(MessageView request);
