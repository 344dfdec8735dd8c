/*
 * Splits `path=value` words into fields, then writes them into JSON or compares them with it.
 * Apply feeds the result of each field into the next through With, which rebuilds the values along
 * the path, while FirstMismatch looks values up through At. Both lean on JsonOrText to decide
 * whether a text is JSON.
 */
#include "sandbox/core/Fields.h"

namespace sandbox {
namespace {

// The brackets let a bare value parse: `5` is read as [5] and gives a number. `abc` does not parse
// and `1,2` gives two items, so both stay text.
QJsonValue JsonOrText(const QString& text) {
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + text.toUtf8() + ']').array();
    return wrapped.size() == 1 ? wrapped.first() : QJsonValue(text);
}

QJsonValue With(const QJsonValue& old, const QStringList& path, const QString& text) {
    if (path.isEmpty())
        return old.isString() ? QJsonValue(text) : JsonOrText(text);
    if (old.isArray()) {
        QJsonArray items = old.toArray();
        // An index past the end appends: step 7 on a list of 2 becomes index 2. A step that is no
        // number counts as 0.
        const qsizetype index = std::min<qsizetype>(path.first().toUInt(), items.size());
        if (index == items.size())
            items.append(QJsonValue());
        items[index] = With(items.at(index), path.mid(1), text);
        return items;
    }
    // A scalar or missing value on the way gives an empty object here, so it is replaced by one
    // that holds just this key.
    QJsonObject object = old.toObject();
    object.insert(path.first(), With(object.value(path.first()), path.mid(1), text));
    return object;
}

QJsonValue At(QJsonValue value, const QStringList& path) {
    for (const QString& step : path) {
        // A text that itself holds JSON can be stepped into; the value at the end of the path is
        // returned as it stands.
        const QJsonValue parent = value.isString() ? JsonOrText(value.toString()) : value;
        value = parent.isArray() ? parent[step.toInt()] : parent[step];
    }
    return value;
}

} // namespace

std::optional<FieldValues> ParseFields(const QStringList& words) {
    FieldValues fields;
    for (const QString& word : words) {
        const qsizetype equals = word.indexOf('=');
        // This also rejects `=5`, which has no path. Only the first '=' splits, so `a.b=x=y` sets
        // a.b to `x=y`.
        if (equals < 1)
            return std::nullopt;
        fields.push_back({word.left(equals).split('.'), word.mid(equals + 1)});
    }
    return fields;
}

QJsonObject Apply(const QJsonObject& object, const FieldValues& fields) {
    QJsonValue result = object;
    for (const auto& [path, value] : fields)
        result = With(result, path, value);
    return result.toObject();
}

QString FirstMismatch(const QJsonObject& object, const FieldValues& fields) {
    for (const auto& [path, expected] : fields) {
        const QJsonValue found = At(object, path);
        if (found.isUndefined())
            return QString("no field %1 (there are %2)").arg(path.join('.'), object.keys().join(", "));
        // Expecting `5` accepts both the text "5" and the number 5.
        if (found != QJsonValue(expected) && found != JsonOrText(expected))
            return QString("%1 is %2, not %3").arg(path.join('.'), CompactJson(found), expected);
    }
    return {};
}

QString CompactJson(const QJsonValue& value) {
    QJsonArray wrapped;
    wrapped.append(value);
    return QString::fromUtf8(QJsonDocument(wrapped).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

} // namespace sandbox
