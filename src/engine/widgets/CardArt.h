#pragma once

#include <QSizeF>
#include <QString>

class QPainter;

// Draws a playing card that fills the size, from its sprite name:
//   SUIT_NUMBER_variation_N    a face in one of the four designs ("spade_ace_variation_0"); "back_back_..." is a back
//   SUIT_NUMBER_multi_GAME     a face for the smallest sizes: the rank over the suit
//   card_back_variation_N      one of the four backs
// False, with nothing drawn, for any other name.
bool DrawPlayingCard(QPainter& painter, QSizeF size, const QString& name, bool dimmed);
