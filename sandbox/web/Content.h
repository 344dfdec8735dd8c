// What is only read: the content servers' files, the site's pages, the look-ups and the log sink.
#pragma once

#include "sandbox/web/WebServer.h"

namespace sandbox {

class Content {
public:
    Content(World& world, WebServer& web);

    // `body` is HTML.
    WebResponse Page(const QString& title, const QString& body) const;

private:
    WebResponse File(const QString& folder, const QString& name) const;

    World& _world;
};

} // namespace sandbox
