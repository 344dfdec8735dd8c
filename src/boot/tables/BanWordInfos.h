#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <vector>

// The words that players may not show to each other. In an entry "*" stands for any run of characters and "?" for one.
// An entry hits as a whole word in any case, and also wherever it occurs letter for letter.
class BanWordInfos {
public:
    BanWordInfos() = default;
    explicit BanWordInfos(const QStringList& entries);
    // Empty when the table is missing.
    static BanWordInfos Load(const QString& resourcePath);

    bool Hits(const QString& text) const;
    // Replaces every hit with as many asterisks as it has characters.
    QString Mask(QString text) const;

private:
    struct Entry {
        QString literal;
        QRegularExpression wholeWord;
    };

    std::vector<Entry> _entries;
};
