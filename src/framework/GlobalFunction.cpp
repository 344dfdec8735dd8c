/*
 * Answers small questions about picture names, pages, game types and the language list from the
 * arguments alone, keeping no state.
 */
#include "framework/GlobalFunction.h"

#include "engine/services/Terms.h"

namespace GlobalFunction {

bool IsCustomMarkImage(const QString& imageName) {
    return !imageName.contains(_strClub);
}

bool IsCustomAvatarImage(const QString& imageName) {
    return !imageName.contains(_strAvatar);
}

// Rounds up: 21 items at 10 a page give 20 / 10 + 1 = 3, and 20 items give 2. The test also keeps
// a zero page size out of the division.
int GetMaxPage(int itemCount, int itemsPerPage) {
    return itemCount > 0 && itemsPerPage > 0 ? (itemCount - 1) / itemsPerPage + 1 : 0;
}

// The last of those 3 pages holds 21 - 10 * 2 = 1.
int GetItemCountInCurrentPage(int page, int lastPage, int itemCount, int itemsPerPage) {
    return page == lastPage ? itemCount - itemsPerPage * (page - 1) : itemsPerPage;
}

QString GetGameTypeString(_e_game_limit limit) {
    switch (limit) {
    case _e_game_limit::normal: return Terms::Get("common_ofc");
    case _e_game_limit::no_limit: return Terms::Get("common_nlh");
    case _e_game_limit::pot_limit: return Terms::Get("common_plo");
    default: return {};
    }
}

int GetLanguageComboBoxIndex(DataManager::Language language) {
    using enum DataManager::Language;
    return language == TC ? 1 : language == SC ? 2 : 0;
}

// The inverse of GetLanguageComboBoxIndex; an index other than 1 or 2 reads as EN.
DataManager::Language GetLanguage(int comboIndex) {
    using enum DataManager::Language;
    return comboIndex == 1 ? TC : comboIndex == 2 ? SC : EN;
}

} // namespace GlobalFunction
