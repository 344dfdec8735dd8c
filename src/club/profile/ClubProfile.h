#pragma once

// What the club's own profile screens decide: which built-in mark a name stands for, and the edit record that a save
// sends. Country and mark are saved as soon as they are chosen, with the rest as the editor was opened; the save
// button sends what the fields hold.

#include "protocol/club/ClubMessages.h"

#include <QString>
#include <cstdint>

namespace ClubProfile {

inline constexpr int kBuiltInMarks = 12; // club_mark_01 to club_mark_12
inline constexpr int kShortestName = 3;
inline constexpr int kRenameJewels = 300;
inline constexpr int kMostBasicRakeback = 80;

// "club_mark_07" for 7.
QString MarkName(int number);
// The number of a built-in mark's name, with or without ".png" or ".jpg"; 0 for anything else.
int MarkNumber(const QString& imageName);

// The mark chosen in the chooser: a built-in one by its number, or 0 with the uploaded picture's version and name.
struct MarkChoice {
    int32_t number = 0;
    int32_t version = 0;
    QString pictureName;
};

// The club as the editor was opened.
struct Opened {
    int32_t clubNumber = 0;
    QString name;
    QString notice;
    QString national;
    uint8_t applyJoinOnOff = 0;
};

// A change of country or mark alone: the opened name, notice and join switch go with it.
_s_club_edit ImmediateEdit(const Opened& opened, const QString& national, const MarkChoice& mark);
// The save button's: the fields as they are, the notice already cleaned of banned words.
_s_club_edit SavedEdit(int32_t clubNumber, const QString& name, const QString& national, const QString& notice,
                       bool applyToJoin, const MarkChoice& mark);

} // namespace ClubProfile
