#pragma once

#include <QString>
#include <array>

struct Country {
    const char* code; // two letters, which also name the flag; "OO" is no country
    const char* name;
};

namespace Countries {

// A country's position is its national code, which servers store: never reorder.
extern const std::array<Country, 200> all;

// The position of a two-letter code in either case, or -1.
int IndexOf(const QString& code);

} // namespace Countries
