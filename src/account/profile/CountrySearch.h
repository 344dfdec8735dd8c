#pragma once

#include <QString>
#include <vector>

// The national codes, in order, whose country name holds the text as typed or whose name in lower case does: a search
// in lower case finds every capitalisation.
std::vector<int> SearchCountries(const QString& text);
