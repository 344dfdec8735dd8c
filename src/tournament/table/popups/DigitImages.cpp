/*
 * Spreads a number over a fixed row of digit pictures, padding on the left with hidden ones.
 */
#include "tournament/table/popups/DigitImages.h"

void DigitImages::Show(const std::vector<Image>& images, int64_t value) {
    QString digits = QString::number(std::max<int64_t>(value, 0));
    if (digits.size() > std::ssize(images))
        digits = QString(images.size(), '9');
    // For three pictures, 42 leaves 1 blank and draws 4 and 2.
    const qsizetype blank = std::ssize(images) - digits.size();
    for (qsizetype i = 0; i < std::ssize(images); ++i) {
        const bool shown = i >= blank;
        images[size_t(i)].SetActive(shown);
        if (shown)
            images[size_t(i)].SetSprite(kAtlas, QString(kPrefix) + digits[i - blank]);
    }
}
