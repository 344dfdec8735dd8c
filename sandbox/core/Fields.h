// The `path=value` words of a switch, and the JSON that they are applied to or compared with.
#pragma once

#include <QJsonObject>
#include <QStringList>
#include <optional>
#include <vector>

namespace sandbox {

struct FieldValue {
    QStringList path;
    QString value;
};
using FieldValues = std::vector<FieldValue>;

// Empty if a word has no '='.
std::optional<FieldValues> ParseFields(const QStringList& words);

// Makes whatever is missing along each path. What was a text stays one, even if the new value looks like a number.
QJsonObject Apply(const QJsonObject& object, const FieldValues& fields);

// Says which field the object does not have, or nothing if it has them all.
QString FirstMismatch(const QJsonObject& object, const FieldValues& fields);

QString CompactJson(const QJsonValue& value);

} // namespace sandbox
