#pragma once

// A club screen's call to the game's web API (statistics, earnings, exports, trade and rakeback records). It holds
// the loading overlay with its 20 s limit until the answer has come, and lets it go when the answer is abandoned
// because its screen closed. A failure to reach the server is reported once, by a box that names the screen or only
// in the log; the record lists leave the overlay to run out its limit then, so that its delay message is what the
// player sees. An answer that is no JSON object with a "result" says "Response error" in a box. Whatever "result"
// says is the screen's to read.
//
//     const WebAnswer answer = co_await ClubWebCall(WebApi::Endpoint::Club, 3, fields, ClubWebReport("ClubDataPopup"));
//     if (!answer.Succeeded())
//         co_return;

#include "boot/WebApi.h"

struct ClubWebReport {
    ClubWebReport(QString screenName, bool isBoxed = true, QString log = {}, bool waitsOut = false)
        : screen(std::move(screenName)), boxed(isBoxed), logText(std::move(log)), overlayWaitsOut(waitsOut) {}

    QString screen;       // the class name that the box or the log line begins with
    bool boxed;           // a transport failure is shown, not only logged
    QString logText;      // what the log line says before the error; "Response error " when empty
    bool overlayWaitsOut; // after a transport failure the overlay stays up to its limit
};

Pending<WebAnswer> ClubWebCall(WebApi::Endpoint endpoint, int operation, const WebApi::Fields& fields,
                               ClubWebReport report);
