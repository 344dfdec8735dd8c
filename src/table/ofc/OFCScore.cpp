/*
 * Shows a row's label text and picks its gradient and outline colours from a small table keyed by
 * hand class.
 */
#include "table/ofc/OFCScore.h"

REGISTER_BEHAVIOUR(OFCScore);

namespace {

struct Palette {
    _e_pkhand bestHand;
    const char* gradientFirst;
    const char* gradientSecond;
    const char* outline;
};

// By the best hand class of each.
constexpr Palette kPalettes[] = {
    {CX_PKHAND_THREECARD, "#FCB5FF", "#E990FF", "#290E53"},
    {CX_PKHAND_FLUSH, "#D1FAFF", "#55DBFD", "#0B1F45"},
    {CX_PKHAND_FOURCARD, "#F9FE6F", "#82FF56", "#003D39"},
    {CX_PKHAND_ROYALFLUSH, "#FEFFA5", "#FFD427", "#6B1601"},
};

} // namespace

// The first palette whose bestHand is not below the hand wins, so the entries must stay in
// ascending order. A hand above the last one would keep the colours set before.
void OFCScore::SetScore(const QString& text, _e_pkhand hand) const {
    SetActive(!text.isEmpty());
    _textScore.SetText(text);
    for (const Palette& palette : kPalettes)
        if (hand <= palette.bestHand) {
            Root().Set("gradientTop", palette.gradientFirst);
            Root().Set("gradientBottom", palette.gradientSecond);
            Root().Set("outline", palette.outline);
            return;
        }
}
