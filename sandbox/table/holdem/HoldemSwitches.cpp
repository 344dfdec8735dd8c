// The game's requests, and the switches with which a journey fixes a hand (docs/sandbox.md).
#include "sandbox/table/Dealer.h"
#include "sandbox/table/holdem/HoldemGame.h"
#include "sandbox/table/session/TableSwitches.h"

namespace sandbox {
namespace {

// Script() checks words against this map and TakeScriptedMove() turns them into actions, so a word
// added here is at once accepted and playable.
const std::map<QString, Action> moveWords = {{"fold", Action::Fold},   {"check", Action::Check},
                                             {"call", Action::Call},   {"bet", Action::Bet},
                                             {"raise", Action::Raise}, {"allin", Action::AllIn}};
// Script() refuses a word that is in neither list, so a new word for TakeScripted() has to be
// added here too.
const QStringList otherWords = {"stall", "once", "twice", "thrice", "accept", "decline", "insure"};

Reply PlaceButton(HoldemGame& game, const QStringList& arguments) {
    game.nextButton = ParseSeat(game.table, arguments[0]);
    return game.nextButton ? Reply{} : Failure("no such seat: " + arguments[0]);
}

Reply StackDeck(HoldemGame& game, const QStringList& arguments) {
    const size_t holeCount = game.table.stake.game == Game::Omaha ? 4 : 2;
    // Collected apart and queued only when every argument has passed, so a mistake leaves the
    // queue as it was. Several board entries are joined in order, while a second entry for a seat
    // replaces the first.
    StackedCards stacked;
    for (const QString& argument : arguments) {
        const QString place = argument.section(':', 0, 0);
        const std::optional<int> seat = ParseSeat(game.table, place);
        const std::optional<Cards> cards = ParseCards(argument.section(':', 1));
        if (cards && place == "board")
            stacked.board.insert(stacked.board.end(), cards->begin(), cards->end());
        else if (cards && seat && cards->size() == holeCount)
            stacked.holes[*seat] = *cards;
        else
            return Failure(QString("not board:CARDS, or SEAT:CARDS with %1 cards: %2").arg(holeCount).arg(argument));
    }
    const Cards all = stacked.All();
    // The set drops repeated cards, so a smaller size betrays a duplicate between any two hands or
    // a hand and the board. Three boards of 5 make the limit of 15.
    if (std::set(all.begin(), all.end()).size() != all.size() || stacked.board.size() > 15)
        return Failure("a card is named twice, or there are more than three boards");
    game.stackedDecks.push_back(stacked);
    return {};
}

Reply Script(HoldemGame& game, const QStringList& arguments) {
    Seat* seat = game.table.SeatAt(ParseSeat(game.table, arguments[0]).value_or(-1));
    if (!seat || !seat->IsOpponent())
        return Failure("no opponent at seat " + arguments[0]);
    // Only the part before the colon is checked, so "raise:600" passes as "raise". The whole list
    // is checked before the old script is replaced; an empty list clears it.
    for (const QString& move : arguments.mid(1))
        if (const QString word = move.section(':', 0, 0); !moveWords.contains(word) && !otherWords.contains(word))
            return Failure("no such move: " + move);
    seat->script = arguments.mid(1);
    return {};
}

Reply SetRule(HoldemGame& game, const QStringList& arguments) {
    Stake& stake = game.table.stake;
    const QString &rule = arguments[0], &value = arguments[1];
    if (rule == "ante" && value.toLongLong() >= 0)
        stake.ante = value.toLongLong();
    else if ((rule == "insurance" || rule == "run-it") && (value == "on" || value == "off"))
        (rule == "insurance" ? stake.insurance : stake.runItMultiple) = value == "on";
    else
        return Failure("the rules are: insurance on|off, run-it on|off, ante CHIPS");
    return {};
}

} // namespace

void HoldemGame::Install(Dealer& dealer) {
    // One class plays both games and tells them apart by the table's stake.
    for (const Game kind : {Game::Holdem, Game::Omaha})
        dealer.AddGame(kind, [](Table& table) { return std::make_unique<HoldemGame>(table); });

    dealer.On(&HoldemGame::OnBlind);
    dealer.On(&HoldemGame::OnSelect);
    dealer.On(&HoldemGame::OnShowCards);
    dealer.On(&HoldemGame::OnPropose);
    dealer.On(&HoldemGame::OnBuyTime);
    dealer.On(&HoldemGame::OnConsent);
    dealer.On(&HoldemGame::OnInsure);

    // The handlers get the game in place of TABLE and index the remaining words unchecked, so each
    // pattern must name at least as many words as its handler reads.
    dealer.AddSwitch("table-button TABLE SEAT", &PlaceButton);
    dealer.AddSwitch("table-deck TABLE [SEAT:CARDS] [board:CARDS] ...", &StackDeck);
    dealer.AddSwitch("table-script TABLE SEAT [MOVE] ...", &Script);
    dealer.AddSwitch("table-rule TABLE RULE VALUE", &SetRule);
}

// The script's next entry, if it is one of these words.
std::optional<QString> HoldemGame::TakeScripted(Seat& seat, const QStringList& words) {
    // An entry meant for another decision stays at the front and waits for it, so a script is used
    // strictly in order.
    if (seat.script.isEmpty() || !words.contains(seat.script.front().section(':', 0, 0)))
        return std::nullopt;
    return seat.script.takeFirst();
}

// A script names the total for the street, as players do: "raise:600" is a raise to 600.
std::optional<Choice> HoldemGame::TakeScriptedMove(Seat& seat) {
    // value(0) gives an empty string for an empty script, which is no key of the map, so no
    // separate test is needed.
    const auto found = moveWords.find(seat.script.value(0).section(':', 0, 0));
    if (found == moveWords.end())
        return std::nullopt;
    const Chips total = seat.script.takeFirst().section(':', 1).toLongLong();
    // The game wants the chips to add: with 200 already bet on the street, "raise:600" becomes
    // 400.
    return Choice{found->second, total - _round->hand.At(seat.index).bet};
}

} // namespace sandbox
