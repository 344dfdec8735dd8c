/*
 * Shows one player's result of an Open-face hand: the board with the name of each line's hand, the
 * discards, the marks, and the scores against one or two opponents. UpdateInfo fills it all from
 * one parsed line. The scores come as a flat list whose length tells the number of opponents, and
 * the row's place in the list decides the colours.
 */
#include "boot/DataManager.h"
#include "engine/services/Terms.h"
#include "table/actions/history/HistoryRow.h"
#include "table/core/cards/CardSlots.h"
#include "table/core/seats/ColorText.h"
#include "table/ofc/OFCHandCaculator.h"

// One player's board, and how each of its lines scored against each opponent.
class gridItem_HandHistory_OFCUserInfo final : public HistoryRow {
    void UpdateInfo(const HandHistoryParser& line, int position) override;
    void ShowBoard(std::span<const uint16_t> cards) const;
    void ShowScores(const QStringList& scores) const;
    void ShowColors(int position) const;

    UI_FIELD(Label, _textNick);
    UI_FIELD(Label, _textChangeMoney);
    UI_FIELDS(CardBase, _DeckCard);
    UI_FIELDS(CardBase, _trashCard);
    UI_FIELD(Label, _textTopHand);
    UI_FIELD(Label, _textMiddleHand);
    UI_FIELD(Label, _textBottomHand);
    UI_FIELD(Node, _goFoul);
    UI_FIELD(Label, _textFantasy);
    UI_FIELD(Node, _goDealerButton);
    // Against the first opponent, and the second; top line first.
    UI_FIELDS(Label, _textScore_0);
    UI_FIELDS(Node, _imageScore_0);
    UI_FIELDS(Label, _textScore_1);
    UI_FIELDS(Node, _imageScore_1);
    UI_FIELD(Label, _textScoopScore);
    UI_FIELD(Label, _textTotalScore);
    UI_FIELD(Node, _imageTotalScore);
};

REGISTER_BEHAVIOUR(gridItem_HandHistory_OFCUserInfo);

namespace {

constexpr int kLines = 3;
// 3 top, 5 middle and 5 bottom cards, in that order; the discards follow from index 13.
constexpr size_t kBoardCards = 13;

// Each player has a colour, by row, and a column of scores has its opponent's.
constexpr const char* kPlayerColors[] = {"result_back_green", "result_back_blue", "result_back_yellow"};

// A score that is no whole number keeps its colour.
void ShowScore(const Label& label, const QString& score) {
    label.SetText(score);
    bool isNumber = false;
    // An empty text is no number either, so a score missing from the list clears the label and
    // leaves its colour.
    const qint64 value = score.toLongLong(&isNumber);
    if (isNumber)
        label.SetColor(ColorText(value < 0 ? DataManager::HANDHISTORY_MINUSMONEY : DataManager::HANDHISTORY_OTHERDATA));
}

QString FantasyText(const HandHistoryParser& line) {
    QStringList marks;
    if (line.IsFantasy())
        marks << Terms::Get("profile_fantasy");
    if (line.IsNextFantasy())
        marks << Terms::Get("common_nextfantasy");
    // Either mark may stand alone; with neither, the joined text is empty and clears the label.
    return marks.join(" / ");
}

} // namespace

void gridItem_HandHistory_OFCUserInfo::UpdateInfo(const HandHistoryParser& line, int position) {
    ShowOwned(_textNick, line.GetNickname(), line);
    ShowMoney(_textChangeMoney, line.GetChangeMoney());
    ShowBoard(line.GetCardDeck());
    _goFoul.SetActive(line.IsFoul());
    _textFantasy.SetText(FantasyText(line));
    _goDealerButton.SetActive(line.GetSeatType().contains("BTN"));
    ShowScores(line.GetScore());
    ShowColors(position);
}

void gridItem_HandHistory_OFCUserInfo::ShowBoard(std::span<const uint16_t> cards) const {
    ShowCards(_DeckCard, cards, SpareSlots::Backs);
    // The offset may not pass the end of the span: 17 cards leave 4 discards, while 10 cards give
    // offset 10 and so an empty span.
    ShowCards(_trashCard, cards.subspan(std::min(cards.size(), kBoardCards)), SpareSlots::Backs);
    const auto handOf = [&](size_t first, size_t count, gcs_gmOF::_e_line row) {
        // A short deck names no hand at all, not even for a full top line; this also keeps the
        // subspans below inside the cards.
        return cards.size() < kBoardCards ? QString()
                                          : OFCHandCaculator().CheckLindHand(cards.subspan(first, count), row);
    };
    _textTopHand.SetText(handOf(0, 3, gcs_gmOF::_e_line::top));
    _textMiddleHand.SetText(handOf(3, 5, gcs_gmOF::_e_line::middle));
    _textBottomHand.SetText(handOf(8, 5, gcs_gmOF::_e_line::bottom));
}

// Three scores for each of one or two opponents, the scoop bonus, the total.
void gridItem_HandHistory_OFCUserInfo::ShowScores(const QStringList& scores) const {
    // One opponent makes 3 + 2 = 5 values and two make 6 + 2 = 8, so more than 5 means a second.
    const bool hasSecond = scores.size() > kLines + 2;
    for (int i = 0; i < kLines; ++i) {
        ShowScore(_textScore_0[i], scores.value(i));
        ShowScore(_textScore_1[i], scores.value(kLines + i));
        _imageScore_1[i].SetActive(hasSecond);
    }
    // The scoop is at index 3 or 6 and the total right after it, at 4 or 7. A missing scoop reads
    // as 0, which hides its label.
    const int scoopAt = hasSecond ? 2 * kLines : kLines;
    const qint64 scoop = scores.value(scoopAt).toLongLong();
    _textScoopScore.SetText(Format("{0} +{1}", Terms::Get("hh_scoop"), scoop));
    _textScoopScore.SetActive(scoop > 0);
    ShowScore(_textTotalScore, scores.value(scoopAt + 1));
}

void gridItem_HandHistory_OFCUserInfo::ShowColors(int position) const {
    // A row past the third falls back to the first colour, which keeps the index inside the array.
    const int own = position < std::ssize(kPlayerColors) ? position : 0;
    _imageTotalScore.Set("sprite", kPlayerColors[own]);
    for (int i = 0; i < kLines; ++i) {
        // The columns take the other two colours in row order: row 0 has 1 and 2, row 1 has 0 and
        // 2, row 2 has 0 and 1. The scores must come in that order too.
        _imageScore_0[i].Set("sprite", kPlayerColors[own == 0 ? 1 : 0]);
        _imageScore_1[i].Set("sprite", kPlayerColors[own == 2 ? 1 : 2]);
    }
}
