/*
 * Searches the table of countries by name and returns the matching indexes in table order; an
 * empty text matches every country.
 */
#include "account/profile/CountrySearch.h"

#include "boot/tables/Countries.h"

std::vector<int> SearchCountries(const QString& text) {
    std::vector<int> found;
    for (int code = 0; code < std::ssize(Countries::all); ++code) {
        const QString name = Countries::all[code].name;
        if (name.contains(text) || name.toLower().contains(text))
            found.push_back(code);
    }
    return found;
}
