/*
 * Loads the ban list and turns each entry into a whole-word pattern beside its literal text; Hits
 * and Mask then try both forms on the given text.
 */
#include "boot/tables/BanWordInfos.h"

#include "framework/JQXmlLoader.h"

#include <algorithm>

namespace {

QRegularExpression WholeWordExpression(const QString& entry) {
    // Escaping comes first, so that only the wildcards regain a meaning: b*d? becomes b.*?d. and a
    // dot in an entry stays a dot.
    QString expression = QRegularExpression::escape(entry).replace("\\*", ".*?").replace("\\?", ".");
    // A leading star would otherwise swallow every word before the hit.
    if (expression.startsWith(".*?"))
        expression.replace(0, 3, "(^\\b)*?");
    return QRegularExpression("\\b" + expression + "\\b", QRegularExpression::CaseInsensitiveOption |
                                                              QRegularExpression::UseUnicodePropertiesOption);
}

} // namespace

BanWordInfos::BanWordInfos(const QStringList& entries) {
    for (const QString& entry : entries) {
        // An empty literal is contained in every text, so such an entry would make Hits always
        // true.
        if (!entry.isEmpty())
            _entries.push_back({entry, WholeWordExpression(entry)});
    }
}

BanWordInfos BanWordInfos::Load(const QString& resourcePath) {
    JQXmlLoader xml;
    xml.Load(resourcePath);
    QStringList entries;
    for (auto row = xml.GetNodeByName("BanWordInfos").firstChildElement(); !row.isNull();
         row = row.nextSiblingElement())
        entries.append(row.text());
    return BanWordInfos(entries);
}

bool BanWordInfos::Hits(const QString& text) const {
    return std::ranges::any_of(
        _entries, [&](const Entry& entry) { return text.contains(entry.literal) || text.contains(entry.wholeWord); });
}

QString BanWordInfos::Mask(QString text) const {
    for (const Entry& entry : _entries) {
        // The matcher keeps its own copy of the text, and masking keeps every position.
        for (const QRegularExpressionMatch& hit : entry.wholeWord.globalMatch(text))
            text.replace(hit.capturedStart(), hit.capturedLength(), QString(hit.capturedLength(), '*'));
        // Catches what the pattern misses, such as an entry inside a longer word, but only in its
        // exact case. Wildcards count as plain characters here.
        text.replace(entry.literal, QString(entry.literal.size(), '*'));
    }
    return text;
}
