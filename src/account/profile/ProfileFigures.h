#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The figures of the profile pages, worked out from what the profile endpoint answers.
namespace ProfileFigures {

// A whole number as the server writes it in a text, or 0 when the text is none.
int64_t ParseNumber(const QString& text);

// The share of the next level that has been earned, from 0; 0 when the next level's experience is not above 0.
double ExperienceShare(int64_t experience, int64_t nextLevel);
// That share as a percentage with two decimals: 452 of 1000 is "45.20%".
QString ExperienceText(int64_t experience, int64_t nextLevel);

// Reward points come in hundredths and are shown whole, cut toward zero.
int64_t WholeRewardPoints(int64_t hundredths);

// The term that names a hand class code, or an empty text for an unknown code.
QString HandRankTerm(int32_t handClass);

// Sprites of the best hand's cards, from "As Kd ...": one for each two-letter card text, at most `count`.
// A text that names no card gives the card back.
QStringList BestHandSprites(const QString& cards, int count);

} // namespace ProfileFigures
