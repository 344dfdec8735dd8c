/*
 * Parses XML into xmlDoc and searches it by element name. Load reads a file and passes its text to
 * LoadXml, which replaces the document. The static getters work on any node and build on
 * GetChildNodeByName, so they need no loaded document of their own.
 */
#include "framework/JQXmlLoader.h"

#include "engine/services/Paths.h"
#include "framework/JQDebug.h"

bool JQXmlLoader::Load(const QString& resourcePath) {
    const std::optional<QByteArray> content = Paths::ReadFile(Paths::Share("data/" + resourcePath + ".xml"));
    return content && LoadXml(QString::fromUtf8(*content));
}

bool JQXmlLoader::LoadXml(const QString& text) {
    QDomDocument document;
    QString error;
    int line = 0;
    // A leading byte order mark is cut off before parsing.
    const bool parsed = document.setContent(text.startsWith(QChar::ByteOrderMark) ? text.mid(1) : text, &error, &line);
    if (!parsed)
        JQDebug::LogErr("JQXmlLoader", "line {0}: {1}", line, error);
    xmlDoc = parsed ? document : QDomDocument();
    // A damaged file or download is told to the caller, rather than read as a document that holds nothing.
    return parsed;
}

QDomElement JQXmlLoader::GetNodeByName(const QString& name) const {
    const QDomElement root = xmlDoc.documentElement();
    // The root is tested here because GetChildNodeByName looks only below the node it is given.
    return root.tagName() == name ? root : GetChildNodeByName(root, name);
}

QDomElement JQXmlLoader::GetChildNodeByName(const QDomNode& parent, const QString& name) {
    // A match nested in an earlier child wins over a later sibling. A null parent has no first
    // child, so the loop ends at once.
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
        if (const QDomElement found = GetChildNodeByName(child, name); !found.isNull())
            return found;
    }
    return {};
}

QString JQXmlLoader::GetString(const QDomNode& node, const QString& name, const QString& fallback) {
    const QDomElement element = GetChildNodeByName(node, name);
    // An element that is present but empty gives an empty text, not the fallback.
    return element.isNull() ? fallback : element.text();
}

bool JQXmlLoader::GetBool(const QDomNode& node, const QString& name, bool fallback) {
    const QDomElement element = GetChildNodeByName(node, name);
    if (element.isNull())
        return fallback;
    // " TRUE " reads as true, but "1" is logged and gives the fallback.
    const QString text = element.text().trimmed().toLower();
    if (text == "true" || text == "false")
        return text == "true";
    // One bad value in a data file must not stop the whole table from loading: it reads as its default.
    JQDebug::LogErr("JQXmlLoader", "{0} is not a boolean: [{1}]", name, element.text());
    return fallback;
}
