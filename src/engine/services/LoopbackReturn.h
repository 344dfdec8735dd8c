#pragma once

#include "engine/Pending.h"

#include <QString>
#include <QUrlQuery>
#include <optional>

// An address on this machine that a web page sends the browser back to with its outcome. Its path is a random token,
// so no other page can guess it, and it is good for one visit. It closes when nobody holds `visit` any more.
struct LoopbackReturn {
    // The browser is shown the farewell as plain text. Nothing when no port can be had.
    static std::optional<LoopbackReturn> Listen(const QString& farewell);

    QString address; // a secret
    Pending<QUrlQuery> visit;
};
