/*
 * Serves fixed look-up answers, files of the "content" fixture folder and a simple page for the
 * site. The fixed answers, with the game configuration among them, are made once in the
 * constructor and copied into their routes. Other files and the page are read from disk on each
 * request, so an edit shows at once.
 */
#include "sandbox/web/Content.h"

#include <QFile>

namespace sandbox {

Content::Content(World& world, WebServer& web) : _world(world) {
    const auto always = [&](const QString& names, const WebResponse& response) {
        web.On(names, [response](const WebRequest&) { return response; });
    };

    const QJsonObject fixture = world.Fixture("web.json");
    always("/ip", WebResponse::Text(fixture["publicAddress"].toString()));
    always("/geo/*", WebResponse::Json(fixture["position"].toObject()));
    always("/log/*/add.do", WebResponse::Json({{"stored", true}}));
    always("/cdn*/test.txt", WebResponse::Text("ok"));
    always("/favicon.ico", WebResponse::Text(""));

    WebResponse config = File("config", "GameConfig.xml");
    // Done once for all requests: the file's links then lead back to this server, whose port is
    // already known.
    config.body.replace("{base}", web.BaseUrl().toEncoded());
    always("/cdn*/config/*/GameConfig_*.xml", config);

    for (const QString folder : {"user", "club", "banner", "liveevent", "localize", "assetbundle"}) {
        // Only the text after the last slash names the file; the folder comes from the route.
        const auto file = [=, this](const WebRequest& request) { return File(folder, request.name.section('/', -1)); };
        web.On("/cdn*/" + folder + "/*", file);
        web.On("/images/*-" + folder + "/*", file);
    }
    web.On("/site*", [this](const WebRequest& request) {
        // "/site/Download" splits into an empty part, "site" and "Download", so section 2 puts
        // "Download" in the title.
        return Page("Veltrane " + request.name.section('/', 2), "<p>The sandbox stands in for this page.</p>");
    });
}

WebResponse Content::Page(const QString& title, const QString& body) const {
    WebResponse page = File("site", "page.html");
    // The title is plain text and gets escaped, while the body is HTML already. It goes in last,
    // so a {title} within the body is filled too.
    page.body.replace("{body}", body.toUtf8()).replace("{title}", title.toHtmlEscaped().toUtf8());
    return page;
}

WebResponse Content::File(const QString& folder, const QString& name) const {
    // A name starts with a word character and holds no slash, so it cannot lead out of the folder.
    // It is matched before the file is opened.
    static const QRegularExpression plainName(R"(^\w[\w.-]*$)");
    QFile file(_world.FixturePath("content/" + folder + '/' + name));
    if (!plainName.match(name).hasMatch() || !file.open(QIODevice::ReadOnly))
        return WebResponse::Text("Not found", 404);
    static const std::map<QString, QByteArray> types{{"jpg", "image/jpeg"},
                                                     {"png", "image/png"},
                                                     {"xml", "text/xml"},
                                                     {"html", "text/html"},
                                                     {"csv", "text/csv; charset=utf-8"}};
    // The extension is matched as written: "a.PNG" goes out as application/octet-stream.
    const auto type = types.find(name.section('.', -1));
    return {200, type == types.end() ? "application/octet-stream" : type->second, file.readAll()};
}

} // namespace sandbox
