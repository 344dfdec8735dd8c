#pragma once

// The helpers that every area shares. This header brings them all; each subject can also be included alone.

#include "framework/Device.h"
#include "framework/ErrorMessages.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TextChecks.h"
#include "framework/text/TimeText.h"

class Dropdown;
class InputField;
class Label;

namespace GlobalFunction {

inline bool isFirstRegistUser = false; // an account was made in this run; the first tutorial clears it
inline bool isFirstCreateClub = false;
inline bool isBlock = false;            // store-review mode
inline int32_t count_RingGameRound = 0; // 1 once hole cards have been dealt since a table was last closed

// How the names of the built-in pictures begin. Any other was uploaded by a player.
inline constexpr char _strClub[] = "club_mark_";
inline constexpr char _strAvatar[] = "avata_0";
bool IsCustomMarkImage(const QString& imageName);
bool IsCustomAvatarImage(const QString& imageName);

// True when every one of `bits` is set in `target`.
constexpr bool IsExist(uint32_t target, uint32_t bits) {
    return (target & bits) == bits;
}

// Pages count from 1.
int GetMaxPage(int itemCount, int itemsPerPage);
int GetItemCountInCurrentPage(int page, int lastPage, int itemCount, int itemsPerPage);

// OFC, NLH or PLO.
QString GetGameTypeString(_e_game_limit limit);
// A ring game's kind goes on the first label and hides the second. A tournament takes both: SNG or MTT, then the kind.
void SetGameTypeImage(const Label& first, const Label& second, _e_si_no kind, _e_tour_type tournament);

void InitializeLanguageComboBox(const Dropdown& comboBox);
int GetLanguageComboBoxIndex(DataManager::Language language);
DataManager::Language GetLanguage(int comboIndex);

// Writes the field only when there is something to remove.
void RemoveEmoji(const InputField& field);

} // namespace GlobalFunction
