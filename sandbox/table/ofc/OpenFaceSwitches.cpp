// The game's requests, and the switches with which a journey fixes a hand (docs/sandbox.md).
#include "sandbox/table/Dealer.h"
#include "sandbox/table/ofc/OpenFaceGame.h"
#include "sandbox/table/session/TableSwitches.h"

namespace sandbox {
namespace {

// The parsed seat is stored before it is checked, so a bad seat also clears a button chosen
// earlier.
Reply PlaceButton(OpenFaceGame& game, const QStringList& arguments) {
    game.nextButton = ParseSeat(game.table, arguments[0]);
    return game.nextButton ? Reply{} : Failure("no such seat: " + arguments[0]);
}

// The hand is queued only after every argument has passed, so a failure leaves the queue as it
// was. Without arguments an empty hand is queued, which fixes no seat's cards but still takes a
// place in the queue.
Reply StackDeck(OpenFaceGame& game, const QStringList& arguments) {
    OpenFaceGame::StackedHand stacked;
    std::set<uint16_t> named;
    for (const QString& argument : arguments) {
        const std::optional<int> seat = ParseSeat(game.table, argument.section(':', 0, 0));
        // Slashes must go before parsing, as ParseCards reads plain pairs of characters. The order
        // alone decides the slot.
        const std::optional<Cards> cards = ParseCards(argument.section(':', 1).remove('/'));
        if (!seat || !cards || cards->size() < gcs_gmOF::pcard_count || cards->size() > gcs_gmOF::max_deal_card_count)
            return Failure("not SEAT:TOP/MIDDLE/BOTTOM[/DISCARDS]: " + argument);
        // The set spans all seats, so a card cannot be given to two players either.
        for (const uint16_t card : *cards)
            if (!named.insert(card).second)
                return Failure(CardsText({card}) + " is named twice");
        stacked[*seat] = *cards;
    }
    game.stackedHands.push_back(stacked);
    return {};
}

Reply GrantFantasyLand(OpenFaceGame& game, const QStringList& arguments) {
    const Seat* seat = game.table.SeatAt(ParseSeat(game.table, arguments[0]).value_or(-1));
    // Text that is not a number becomes 0 and fails the range check below.
    const int cards = arguments[1].toInt();
    if (!seat || cards < gcs_gmOF::fantland_normal_deal_card_count || cards > gcs_gmOF::max_deal_card_count)
        return Failure("needs a taken seat, and 14 to 17 cards");
    // Settle rewrites the entry of each player in its hand, so a grant made while that seat is
    // playing is lost at the result.
    game.nextFantasyLand[seat->index] = {seat->who.userNo, cards};
    return {};
}

} // namespace

void OpenFaceGame::Install(Dealer& dealer) {
    dealer.AddGame(Game::OpenFace, [](Table& table) { return std::make_unique<OpenFaceGame>(table); });
    // The handlers are private, so they have to be registered from inside the class.
    dealer.On(&OpenFaceGame::OnChange);
    dealer.On(&OpenFaceGame::OnConfirm);

    dealer.AddSwitch("ofc-button TABLE SEAT", &PlaceButton);
    dealer.AddSwitch("ofc-deck TABLE [SEAT:CARDS] ...", &StackDeck);
    dealer.AddSwitch("ofc-fantasy TABLE SEAT COUNT", &GrantFantasyLand);
}

} // namespace sandbox
