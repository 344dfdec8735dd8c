/*
 * Answers yes or no about typed text, or returns a changed copy, without keeping state.
 */
#include "framework/text/TextChecks.h"

#include <algorithm>

namespace GlobalFunction {

bool IsEmailFormat(const QString& text) {
    return text.contains('@') && text.contains('.');
}

bool IsEnglish(QChar character) {
    return character.unicode() < 0x80 && character.isLetter();
}

bool CheckSpecialCharacter(const QString& text, bool checkBlanks) {
    const auto isPlain = [](QChar c) { return IsEnglish(c) || c == ' ' || (c >= '0' && c <= '9'); };
    const QString trimmed = text.trimmed();
    // Blanks are sought before trimming, so one at either end counts. Empty text gives false.
    return (checkBlanks && text.contains(' ')) || !std::ranges::all_of(trimmed, isPlain);
}

QString WithoutEmoji(QString text) {
    // Both halves of a pair are surrogates, so the whole character goes.
    text.removeIf([](QChar c) { return c.isSurrogate(); });
    return text;
}

QString Utf16ToUtf8(const QString& text) {
    const QList<uint> codePoints = text.toUcs4();
    const std::u32string wide(codePoints.begin(), codePoints.end());
    return QString::fromStdU32String(wide);
}

} // namespace GlobalFunction
