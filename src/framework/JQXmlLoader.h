#pragma once

// Reads the XML data tables and the downloaded configuration. Searches go depth first through all descendants and
// ignore case, except for the name of the root element. An absent node is a null element, and may be searched.

#include <QDomDocument>
#include <QString>

class JQXmlLoader {
public:
    // Loads data/<resourcePath>.xml. With no such file the previous document stays.
    bool Load(const QString& resourcePath);
    // Text that does not parse is logged and leaves an empty document.
    bool LoadXml(const QString& text);

    QDomElement GetNodeByName(const QString& name) const;
    static QDomElement GetChildNodeByName(const QDomNode& parent, const QString& name);
    static QString GetString(const QDomNode& node, const QString& name, const QString& fallback = {});
    static bool GetBool(const QDomNode& node, const QString& name, bool fallback = false);

    QDomDocument xmlDoc;
};
