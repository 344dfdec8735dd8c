/*
 * Paints playing cards from vector shapes, with no image files. DrawPlayingCard splits the name
 * into words and DrawNamed picks a back, a miniature or a full face, each of which lays DrawPaper
 * first and then ranks and suits over it. Measures are fractions of the card, so one layout serves
 * all sizes. Suits and numbers travel as indices into the tables below, whose orders have to
 * agree.
 */
#include "engine/widgets/CardArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

// The order is shared by kSuits, the colours in Design and the shapes in DrawSuit; changing one
// alone would mix up the suits.
enum Suit { Clover, Diamond, Heart, Spade };

const QStringList kSuits{"clover", "diamond", "heart", "spade"};
const QStringList kNumbers{"ace",   "two",  "three", "four", "five",  "six", "seven",
                           "eight", "nine", "ten",   "jack", "queen", "king"};
// Runs parallel to kNumbers: "queen" is at 11 there and "Q" at 11 here.
const QStringList kRanks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
const QStringList kVariations{"0", "1", "2", "3"};

struct Design {
    // The values carry no alpha; QColor made from a QRgb ignores it and is opaque.
    std::array<QRgb, 4> paper; // by suit
    std::array<QRgb, 4> ink;
};

constexpr QRgb kPaper = 0xFBFAF7;
constexpr QRgb kNight = 0x1C2432;
// Two colours, four colours, four coloured faces, and four colours on a dark face.
constexpr std::array<Design, 4> kDesigns{{
    {{kPaper, kPaper, kPaper, kPaper}, {0x161B24, 0xD6303A, 0xD6303A, 0x161B24}},
    {{kPaper, kPaper, kPaper, kPaper}, {0x148A4B, 0x2363D8, 0xD6303A, 0x161B24}},
    {{0x23A45C, 0x2F6BE0, 0xD6303A, 0x39424F}, {kPaper, kPaper, kPaper, kPaper}},
    {{kNight, kNight, kNight, kNight}, {0x45D68C, 0x5CC8FF, 0xFF6B70, 0xF2F5FA}},
}};
constexpr std::array<QRgb, 4> kBacks{0x2857B8, 0xB8353B, 0x17794F, 0x232D3D};
constexpr int kUsualBack = 1;

// The suits are drawn in a square of 100.
QPainterPath HeartShape() {
    QPainterPath path({50, 96});
    path.cubicTo(38, 78, 2, 58, 2, 31);
    path.cubicTo(2, 2, 41, -3, 50, 26);
    path.cubicTo(59, -3, 98, 2, 98, 31);
    path.cubicTo(98, 58, 62, 78, 50, 96);
    return path;
}

QPainterPath DiamondShape() {
    QPainterPath path({50, 0});
    path.quadTo(67, 28, 90, 50);
    path.quadTo(67, 72, 50, 100);
    path.quadTo(33, 72, 10, 50);
    path.quadTo(33, 28, 50, 0);
    return path;
}

QPainterPath Stem() {
    QPainterPath path({47, 55});
    path.quadTo(47, 88, 33, 99);
    path.lineTo(67, 99);
    path.quadTo(53, 88, 53, 55);
    path.closeSubpath();
    return path;
}

QPainterPath SpadeShape() {
    QPainterPath path({50, 0});
    path.cubicTo(38, 20, 4, 36, 4, 60);
    path.cubicTo(4, 84, 39, 90, 50, 65);
    path.cubicTo(61, 90, 96, 84, 96, 60);
    path.cubicTo(96, 36, 62, 20, 50, 0);
    return path.united(Stem());
}

QPainterPath CloverShape() {
    QPainterPath path;
    // The leaves and the middle circle overlap, and the default odd-even rule would leave holes
    // there.
    path.setFillRule(Qt::WindingFill);
    for (const QPointF leaf : {QPointF(50, 24), QPointF(24, 60), QPointF(76, 60)})
        path.addEllipse(leaf, 22.5, 22.5);
    path.addEllipse(QPointF(50, 51), 13, 13);
    return path.united(Stem());
}

void DrawSuit(QPainter& painter, int suit, QPointF centre, double size, const QColor& ink) {
    static const std::array shapes{CloverShape(), DiamondShape(), HeartShape(), SpadeShape()};
    painter.save();
    // Read from the last call up: the shape's middle moves to the origin, is scaled, and then goes
    // to the centre. At size 50 the point (50, 0) ends 25 above the centre.
    painter.translate(centre);
    painter.scale(size / 100, size / 100);
    painter.translate(-50, -50);
    painter.fillPath(shapes[suit], ink);
    painter.restore();
}

// Fills the height of the box with the capitals, and narrows a rank that is wider than the box.
void DrawRank(QPainter& painter, int number, const QRectF& box, const QColor& ink) {
    constexpr double kCapitalHeight = 72.7;
    QFont font("Inter");
    font.setPixelSize(100);
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -6);
    QPainterPath text;
    text.setFillRule(Qt::WindingFill);
    text.addText(0, 0, font, kRanks[number]);
    const QRectF bounds = text.boundingRect();
    // The font is 100 pixels high here, with capitals of 72.7. A box 46 wide and 39 high gives a
    // scale of about 0.54; a text 120 wide would then be too wide, so its horizontal scale falls
    // to 46 / 120, about 0.38, while the height stays.
    const double scale = box.height() / kCapitalHeight;
    painter.save();
    painter.translate(box.center().x(), box.bottom());
    painter.scale(std::min(scale, box.width() / bounds.width()), scale);
    // Centred on the drawn outline rather than on the text's advance. The baseline lies on the
    // bottom of the box.
    painter.translate(-bounds.center().x(), 0);
    painter.fillPath(text, ink);
    painter.restore();
}

QPainterPath Rounded(const QRectF& area, double radius) {
    QPainterPath path;
    path.addRoundedRect(area, radius, radius);
    return path;
}

// The dark edge keeps overlapping cards apart, and the free pixel around it keeps a tilted card smooth.
void DrawPaper(QPainter& painter, const QRectF& card, const QColor& paper) {
    const double radius = card.width() * 0.11;
    QLinearGradient sheen(card.topLeft(), card.bottomLeft());
    sheen.setColorAt(0, paper.lighter(106));
    sheen.setColorAt(1, paper.darker(105));
    // Reaches 1 beyond the card on each side, just the room that DrawPlayingCard leaves: a size of
    // 100x140 gives a card of 98x138 and an edge of 100x140.
    painter.fillPath(Rounded(card.adjusted(-1, -1, 1, 1), radius + 1), QColor(0, 0, 0, 70));
    painter.fillPath(Rounded(card, radius), sheen);
    // Dark and coloured papers get a light rim: kNight has a lightness of 39, kPaper 249. The
    // inset of half a pixel keeps the whole line within the card.
    if (paper.lightness() < 160)
        painter.strokePath(Rounded(card.adjusted(0.5, 0.5, -0.5, -0.5), radius), QColor(255, 255, 255, 90));
}

// The rank and the small suit stay in the left half, which is all that shows of a card in a fan.
void DrawFace(QPainter& painter, const QRectF& card, int suit, int number, const Design& design) {
    // The unit follows the tighter side, so a card cut short shrinks its signs instead of crowding
    // them. At 100x136 it is 100: the rank box spans x from 6 to 52, the small suit is centred at
    // (25, 71) and the large one at (66, 100).
    const double unit = std::min(card.width(), card.height() / 1.36);
    const QColor ink(design.ink[suit]);
    DrawPaper(painter, card, design.paper[suit]);
    DrawRank(painter, number, {card.topLeft() + QPointF(0.06, 0.11) * unit, QSizeF(0.46, 0.39) * unit}, ink);
    DrawSuit(painter, suit, card.topLeft() + QPointF(0.25, 0.71) * unit, 0.27 * unit, ink);
    DrawSuit(painter, suit, card.bottomRight() - QPointF(0.34, 0.36) * unit, 0.54 * unit, ink);
}

void DrawMiniature(QPainter& painter, const QRectF& card, int suit, int number) {
    const Design& design = kDesigns.front();
    const double height = card.height();
    DrawPaper(painter, card, design.paper[suit]);
    DrawRank(painter, number, card.adjusted(card.width() * 0.1, height * 0.11, -card.width() * 0.1, -height * 0.55),
             design.ink[suit]);
    DrawSuit(painter, suit, {card.center().x(), card.top() + height * 0.72},
             std::min(height * 0.38, card.width() * 0.72), design.ink[suit]);
}

void DrawBack(QPainter& painter, const QRectF& card, const QColor& colour) {
    const double unit = card.width();
    // On small cards the white border would get too thin: a width of 20 would give 1.1, so 1.5 is
    // used.
    const double margin = std::max(1.5, unit * 0.055);
    const QPainterPath field = Rounded(card.adjusted(margin, margin, -margin, -margin), unit * 0.07);
    DrawPaper(painter, card, kPaper);
    painter.fillPath(field, colour);

    painter.save();
    painter.setClipPath(field);
    painter.setPen(QPen(QColor(255, 255, 255, 34), std::max(1.0, unit * 0.015)));
    // Each line runs 2 units sideways over 2.6 units of height. Starting well outside the card on
    // both sides lets the lattice reach its corners, and the clip cuts off the rest.
    for (double x = -2.4 * unit; x <= 2.4 * unit; x += unit * 0.2)
        for (const double slant : {-1.0, 1.0})
            painter.drawLine(card.center() + QPointF(x - slant * unit, -1.3 * unit),
                             card.center() + QPointF(x + slant * unit, 1.3 * unit));
    painter.restore();

    // The larger diamond in the back's colour covers the lattice, so that the pale one stands on a
    // plain ground.
    DrawSuit(painter, Diamond, card.center(), unit * 0.74, colour);
    DrawSuit(painter, Diamond, card.center(), unit * 0.5, QColor(255, 255, 255, 190));
}

bool DrawNamed(QPainter& painter, const QRectF& card, const QStringList& words) {
    if (words.size() != 4)
        return false;
    const auto suit = kSuits.indexOf(words[0]);
    const auto number = kNumbers.indexOf(words[1]);
    // An unknown variation gives -1 and is refused below, which keeps the index into kDesigns and
    // kBacks within 0 to 3. For "multi" the last word is not looked at.
    const auto variation = words[2] == "variation" ? kVariations.indexOf(words[3]) : -1;
    const bool miniature = words[2] == "multi";
    if (variation < 0 && !miniature)
        return false;

    // Tested before suit and number, since "back" is not among kNumbers. "card_back_variation_2"
    // takes kBacks[2], while "back_back_variation_2" takes kBacks[1]. No branch paints before its
    // checks are done.
    if (words[1] == "back")
        DrawBack(painter, card, kBacks[words[0] == "card" && !miniature ? variation : kUsualBack]);
    else if (suit < 0 || number < 0)
        return false;
    else if (miniature)
        DrawMiniature(painter, card, suit, number);
    else
        DrawFace(painter, card, suit, number, kDesigns[variation]);
    return true;
}

} // namespace

bool DrawPlayingCard(QPainter& painter, QSizeF size, const QString& name, bool dimmed) {
    const QRectF whole({}, size);
    if (!DrawNamed(painter, whole.adjusted(1, 1, -1, -1), name.split('_')))
        return false;
    if (dimmed) {
        // Tints only where something is already painted, so on a transparent target the area
        // outside the rounded corners stays clear.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(whole, QColor(8, 12, 18, 125));
    }
    return true;
}
