#pragma once

#include "engine/services/Format.h"

#include <QString>
#include <functional>

// Texts by key, in the current language. Every data/terms/*.csv (columns Key,EN,TC,SC,KO; "\n" is a line break) is
// read on first use. A text that a language lacks falls back to English.
namespace Terms {

// A missing term is a fault of the program: it is reported as a warning, and the key stands in for the text.
QString Get(const QString& key);
bool Has(const QString& key);
// In that language whatever the current one, falling back as Get does.
QString GetIn(const QString& language, const QString& key);

template <class... Arguments>
QString Format(const QString& key, const Arguments&... arguments) {
    return ::Format(Get(key), arguments...);
}

// Languages go by their column names; "EN" is current at the start.
QString Language();
bool HasLanguage(const QString& name);
// False, with nothing changed, for an unknown name.
bool SetLanguage(const QString& name);

// Lays the non-empty cells of a CSV file over the known terms. False when it has no Key or no language column.
bool Import(const QByteArray& csv);

// Reads the built-in files now rather than at the first use. Any thread may call it, once, alongside this one: a use
// here meanwhile waits for the reading to end.
void ReadAhead();

// Calls the listener after every language switch and import, for the rest of the run.
void OnChanged(std::function<void()> listener);
// The same while `alive` holds, for a listener that many come and go with, such as the rows of a list.
void OnChanged(std::function<void()> listener, std::function<bool()> alive);

} // namespace Terms
