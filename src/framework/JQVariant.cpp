/*
 * Keeps the values in one hash under lower-case keys. The constructor and Of store through Append.
 * Typed reads go through Find, and numbers are then parsed from their text by ReadNumber. A value
 * that does not fit ends in ReportWrongType and the getter's default.
 */
#include "framework/JQVariant.h"

#include "framework/JQDebug.h"

JQVariant::JQVariant(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries)
        Append(entry.key, entry.value);
}

JQVariant JQVariant::Of(Value value) {
    return {{_strDefaultKey, std::move(value)}};
}

void JQVariant::Append(const Key& key, Value value) {
    _ht[key.text] = std::move(value.held);
}

void JQVariant::RemoveAt(const Key& key) {
    _ht.remove(key.text);
}

bool JQVariant::IsExistKey(const Key& key) const {
    return _ht.contains(key.text);
}

int JQVariant::Count() const {
    return static_cast<int>(_ht.size());
}

QString JQVariant::GetString(const Key& key) const {
    return Get<QString>(key);
}

// The lowest number tells a missing key from a stored 0. A stored 3000000000 does not fit either,
// so it gives an error line and this default, while GetLong reads it.
int32_t JQVariant::GetInt(const Key& key) const {
    return Get(key, std::numeric_limits<int32_t>::lowest());
}

int64_t JQVariant::GetLong(const Key& key) const {
    return Get(key, std::numeric_limits<int64_t>::lowest());
}

double JQVariant::GetDouble(const Key& key) const {
    return Get(key, std::numeric_limits<double>::lowest());
}

// A key that holds nullptr counts as absent here, though IsExistKey and Count still see it.
const std::any* JQVariant::Find(const Key& key) const {
    const auto found = _ht.constFind(key.text);
    return found != _ht.constEnd() && found->has_value() ? &*found : nullptr;
}

template <class Number, class Parse>
std::optional<Number> JQVariant::ReadNumber(const Key& key, Parse parse) const {
    // A missing key comes back as null without a line, and so gives no number quietly.
    const QString* text = GetObject<QString>(key);
    if (!text) {
        // Absent text is no number either; an object of another type has been reported already.
        if (_ht.contains(key.text) && !Find(key))
            ReportWrongType(key);
        return std::nullopt;
    }
    bool isNumber = false;
    const Number number = parse(*text, &isNumber);
    if (isNumber)
        return number;
    ReportWrongType(key);
    return std::nullopt;
}

// "2.5" is no whole number and is reported, whereas ReadReal also takes "7".
std::optional<int64_t> JQVariant::ReadWhole(const Key& key) const {
    return ReadNumber<int64_t>(key, [](const QString& text, bool* isNumber) { return text.toLongLong(isNumber); });
}

std::optional<double> JQVariant::ReadReal(const Key& key) const {
    return ReadNumber<double>(key, [](const QString& text, bool* isNumber) { return text.toDouble(isNumber); });
}

// A line and the getter's default, not a throw: one parameter of the wrong type must not take down the screen that
// reads it.
void JQVariant::ReportWrongType(const Key& key) {
    JQDebug::LogErr("JQVariant", "[{0}] does not hold the type asked for", key.text);
}
