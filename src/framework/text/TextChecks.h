#pragma once

// What the input screens ask of typed text.

#include <QString>

namespace GlobalFunction {

// Only a first look: an "@" and a "." anywhere. The server decides.
bool IsEmailFormat(const QString& text);
bool IsEnglish(QChar character);
// True when the trimmed text holds anything but ASCII letters, digits and blanks, or any blank with `checkBlanks`.
bool CheckSpecialCharacter(const QString& text, bool checkBlanks);
// Without the characters outside the basic plane, where most emoji are.
QString WithoutEmoji(QString text);
// Replaces each unpaired surrogate by U+FFFD.
QString Utf16ToUtf8(const QString& text);

} // namespace GlobalFunction
