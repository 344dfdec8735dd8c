// A developer's bench for HandCalculator (ui/HandTest.qml): typed or random cards, their category and its five cards.

#include "engine/Probe.h"
#include "engine/Widgets.h"
#include "engine/services/Paths.h"
#include "poker/HandCalculator.h"
#include "table/core/cards/CardBase.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace {

// From CardDefine::Hands::None.
constexpr const char* kCategoryNames[] = {
    "None",  "HighCard",  "OnePair",     "TwoPair",       "ThreeOfaKind",      "Straight",
    "Flush", "FullHouse", "FourOfaKind", "StraightFlush", "RoyalStraightFlush"};
// The pause in seconds between one random hand and the next, and also how long a hand stays up
// before its picture is taken.
constexpr double kAutoInterval = 0.5;

// Splits the field at spaces and drops every token that Card turns into a back. Cards past the
// limit are ignored, so with a limit of 2 three good tokens give the first two.
std::vector<Card> ReadCards(const InputField& field, size_t most) {
    std::vector<Card> cards;
    for (const QString& token : field.Text().split(' ', Qt::SkipEmptyParts))
        if (const Card card(token); !card.IsBack() && cards.size() < most)
            cards.push_back(card);
    return cards;
}

// Views left over after the last card are reset, so nothing of the previous hand stays on them:
// three cards on five views fill the first three and reset the other two.
void ShowCards(const std::vector<Weak<CardBase>>& views, const std::vector<Card>& cards) {
    for (size_t i = 0; i < views.size(); ++i)
        i < cards.size() ? views[i]->DisplayCard(cards[i].Value()) : views[i]->Reset();
}

} // namespace

class TestHandCaculator final : public Behaviour {
    void Awake() override {
        _buttonClose.OnClick(this, [this] { SetActive(false); });
        _buttonHandTest.OnClick(this, &TestHandCaculator::PlayHandTest);
        _buttonRandomTest.OnClick(this, &TestHandCaculator::PlayRandomHandTest);
        _buttonAutoTest.OnClick(this, &TestHandCaculator::OnClickAutoTest);
    }
    void Start() override { PlayHandTest(); }

    void PlayHandTest() {
        // Selection 1 is Omaha, with up to four hole cards; any other selection is played with up
        // to two.
        const bool isOmaha = _gameType.Selected() == 1;
        const std::vector<Card> hole = ReadCards(_inputHoleCards, isOmaha ? 4 : 2);
        const std::vector<Card> community = ReadCards(_inputCommunityCards, _communityCard.size());
        std::vector<Card> all = hole, result;
        all.insert(all.end(), community.begin(), community.end());
        // Omaha limits how many cards may come from the hand, so it needs hole and community cards
        // apart; the other game ranks them as one pile.
        const int category =
            isOmaha ? HandCalculator::GetOmahaHands(hole, community, &result) : HandCalculator::GetHands(all, &result);
        ShowCards(_holeCard, hole);
        ShowCards(_communityCard, community);
        ShowCards(_resultCard, result);
        // The names start with None, one place before category 0, so the index is shifted by one:
        // -1 reads None and 0 reads HighCard.
        textReulst.SetText(kCategoryNames[category + 1]);
    }

    void PlayRandomHandTest() {
        QStringList deck;
        // Each value goes in once. Hole cards are then cut from the front of the shuffled deck and
        // community cards from its back, which keeps the two sets apart.
        for (uint16_t value = 0; value < _e_card::CARD_DECK_TOTAL; ++value)
            deck << Card::FromValue(value).ToString();
        std::shuffle(deck.begin(), deck.end(), *QRandomGenerator::global());
        _inputHoleCards.SetText(deck.first(_holeCard.size()).join(' '));
        _inputCommunityCards.SetText(deck.last(_communityCard.size()).join(' '));
        // The cards travel as text through the two fields, so a random hand can be edited there
        // and played again.
        PlayHandTest();
    }

    void OnClickAutoTest() {
        if (_autoTest.IsRunning())
            _autoTest.Stop();
        else
            _autoTest = StartRoutine(DoAutoTest());
    }

    Routine DoAutoTest() {
        // Has no end of its own; the button stops it through the handle in _autoTest. The
        // screenshot toggle is read in each round, so it can be switched during a run.
        for (;;) {
            PlayRandomHandTest();
            co_await Seconds(kAutoInterval);
            // Two pictures a second: a name to the second, with the minute in place of anything finer, would have
            // each overwrite the one before it, so the name ends in milliseconds.
            if (_autoScreenShot.IsOn())
                Probe::Photograph(Paths::Data(
                    "TestScreenshot/" + QDateTime::currentDateTime().toString("yyyy_MM_dd_HH_mm_ss_zzz") + ".png"));
        }
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(ToggleGroup, _gameType);
    UI_FIELD(InputField, _inputHoleCards);
    UI_FIELD(InputField, _inputCommunityCards);
    UI_FIELDS(CardBase, _holeCard);
    UI_FIELDS(CardBase, _communityCard);
    UI_FIELDS(CardBase, _resultCard);
    UI_FIELD(Label, textReulst);
    UI_FIELD(Toggle, _autoScreenShot);
    UI_FIELD(Button, _buttonHandTest);
    UI_FIELD(Button, _buttonRandomTest);
    UI_FIELD(Button, _buttonAutoTest);
    RoutineHandle _autoTest;
};
REGISTER_BEHAVIOUR(TestHandCaculator);
