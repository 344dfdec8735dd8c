#pragma once

#include <QString>
#include <ostream>

// Part of every test's precompiled header: a failed comparison shows the text, not its code units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
