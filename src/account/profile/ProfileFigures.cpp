/*
 * Turns raw profile values into numbers, texts, term keys and sprite names for display. The
 * functions keep no state, and input they cannot use gives a neutral result such as 0, an empty
 * text or a card back.
 */
#include "account/profile/ProfileFigures.h"

#include "poker/Card.h"

namespace ProfileFigures {

int64_t ParseNumber(const QString& text) {
    bool isNumber = false;
    // " 1200 " gives 1200, while "1,200" and "12.5" are not whole numbers to Qt and give 0.
    const int64_t number = text.trimmed().toLongLong(&isNumber);
    return isNumber ? number : 0;
}

double ExperienceShare(int64_t experience, int64_t nextLevel) {
    if (nextLevel <= 0)
        return 0;
    // The share is not capped: 1500 of 1000 is 1.5, which ExperienceText writes as "150.00%".
    return static_cast<double>(experience) / static_cast<double>(nextLevel);
}

QString ExperienceText(int64_t experience, int64_t nextLevel) {
    return QString::number(ExperienceShare(experience, nextLevel) * 100, 'f', 2) + '%';
}

int64_t WholeRewardPoints(int64_t hundredths) {
    return hundredths / 100;
}

QString HandRankTerm(int32_t handClass) {
    static const char* const terms[] = {"handrank_royalflush", "handrank_straightflush", "handrank_4ofakind",
                                        "handrank_fullhouse",  "handrank_flush",         "handrank_straight",
                                        "handrank_3ofakind",   "handrank_twopair",       "handrank_onepair",
                                        "handrank_highcard"};
    // The codes run without gaps in the order of the table, so 11004 is entry 3, the full house,
    // and 11010 is the last one known.
    constexpr int32_t first = 11001;
    if (handClass < first || handClass >= first + std::ssize(terms))
        return {};
    return terms[handClass - first];
}

QStringList BestHandSprites(const QString& cards, int count) {
    QStringList sprites;
    for (const QString& text : cards.split(' ', Qt::SkipEmptyParts)) {
        // The limit lets a caller use the list's positions as indexes into its own card images.
        // Fewer texts give a shorter list: "As Kd" with a count of 5 gives two sprites.
        if (sprites.size() >= count)
            break;
        const Card card(text.size() == 2 ? text : QString());
        sprites << (card.IsVaild() && !card.IsBack()
                        ? CardDefine::GetCardFrontImageFileName(card._suit, card._number,
                                                                CardDefine::Variation::Variation_0)
                        : CardDefine::GetCardBackImageFileName(CardDefine::Variation::Variation_0));
    }
    return sprites;
}

} // namespace ProfileFigures
