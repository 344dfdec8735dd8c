#pragma once

// A web call that holds the loading overlay until its answer has come. The overlay goes with the answer, or with the
// call when nobody waits for it any more (its routine stopped, its screen closed), so that no stopped routine leaves
// it up. A call whose failure to reach the server is told by the overlay's own delay message keeps it to its limit.
//
//     const WebAnswer answer = co_await WebApi::CallWithOverlay(WebApi::Endpoint::Inbox, 11, fields);

#include "boot/DataConstants.h"
#include "boot/WebApi.h"

namespace WebApi {

struct Overlay {
    double limit = DataConstants::MAX_RESPONSE_WAIT_TIME; // seconds before the delay message
    bool spinner = true;
    bool waitsOutFailure = false; // a transport failure leaves the overlay to its limit
};

Pending<WebAnswer> CallWithOverlay(Endpoint endpoint, int operation, const Fields& fields, Overlay overlay = {});

// The same hold around a call already started: one with its own time-out, an upload, or a call of the configuration.
Pending<WebAnswer> WithOverlay(const Pending<WebAnswer>& call, Overlay overlay = {});

} // namespace WebApi
