/*
 * Carries one hand from the seating order to the payout. Chips go from a player's stack to the bet
 * in PutIn(), from the bet to `committed` in CollectBets(), and back to the stacks in Settle().
 * Whose turn it is gets worked out afresh by Actor() from the bets, `actedAt` and `_next`, and
 * both Options() and Act() build on that answer. Pots() reads `committed` alone, so the bets must
 * be collected before the pots are counted or settled.
 */
#include "sandbox/table/rules/Hand.h"

namespace sandbox {
namespace {

bool CanAct(const Player& player) {
    return !player.folded && !player.allIn;
}

// The part that falls to the index-th of `count` takers; odd chips go to the first ones.
Chips Portion(Chips chips, Chips count, Chips index) {
    // The portions add up to the whole: 11 chips for 3 takers give 4, 4 and 3.
    return chips / count + (index < chips % count ? 1 : 0);
}

} // namespace

Cards StackedCards::All() const {
    Cards all = board;
    for (const auto& [seat, hole] : holes)
        all.insert(all.end(), hole.begin(), hole.end());
    return all;
}

Chips Run::Won(int seat) const {
    Chips won = 0;
    for (const Pot& pot : pots)
        for (const Share& share : pot.shares)
            won += share.seat == seat ? share.chips : 0;
    return won;
}

Hand::Hand(Stakes stakes, std::vector<Player> players, int button, Random& random, const StackedCards& stacked)
    : _stakes(stakes), _players(std::move(players)), _undealt(stacked.board.begin(), stacked.board.end()),
      _toMatch(stakes.bigBlind), _fullRaise(stakes.bigBlind) {
    // False sorts before true, so seats above the button come first and the button ends up last:
    // with the button on 5, seats 2, 5, 8 become 8, 2, 5.
    std::ranges::sort(_players, {},
                      [&](const Player& player) { return std::pair(player.seat <= button, player.seat); });
    // The first to act sits after the big blind. With two players that is index 1, the button, who
    // also has the small blind.
    _next = BigBlindIndex() + 1;

    Deck deck(random, stacked.All());
    for (Player& player : _players) {
        if (const auto fixed = stacked.holes.find(player.seat); fixed != stacked.holes.end())
            player.hole = fixed->second;
        // A stacked hand with too few cards is filled up from the shuffle, which no longer holds
        // any stacked card.
        while (player.hole.size() < (stakes.omaha ? 4u : 2u))
            player.hole.push_back(deck.Draw());
    }
    // The shuffled rest queues behind the stacked board, so dealing from the front uses the fixed
    // cards first.
    while (deck.Size() > 0)
        _undealt.push_back(deck.Draw());
}

std::vector<Share> Hand::PostAntes() {
    std::vector<Share> antes;
    if (_stakes.ante == 0)
        return antes;
    for (Player& player : _players) {
        // A short stack antes what it has and is all-in from then on.
        PutIn(player, std::min(_stakes.ante, player.stack));
        antes.push_back({player.seat, player.bet});
        // The whole bet moves on, so that an ante does not count towards matching the big blind.
        // Antes must therefore come before the blinds, or a posted blind would be swept along.
        player.committed = std::exchange(player.bet, 0);
    }
    return antes;
}

std::vector<std::pair<int, Blind>> Hand::Blinds() const {
    std::vector<std::pair<int, Blind>> blinds = {{SmallBlindSeat(), Blind::Small}, {BigBlindSeat(), Blind::Big}};
    // A newcomer who already sits in one of the blinds is not charged a second time.
    for (const Player& player : _players)
        if (player.posts && player.seat != SmallBlindSeat() && player.seat != BigBlindSeat())
            blinds.emplace_back(player.seat, Blind::Post);
    return blinds;
}

Chips Hand::BlindDue(int seat, Blind blind) const {
    return std::min(At(seat).stack, blind == Blind::Small ? _stakes.smallBlind : _stakes.bigBlind);
}

Chips Hand::PostBlind(int seat, Blind blind) {
    // Must be read before PutIn(), which shrinks the stack that BlindDue() looks at. It is 0 for a
    // player whom the ante has put all-in.
    const Chips due = BlindDue(seat, blind);
    PutIn(Find(seat), due);
    return due;
}

// Expects no more chips than the stack holds; callers cap or check the amount first.
void Hand::PutIn(Player& player, Chips chips) {
    player.stack -= chips;
    player.bet += chips;
    player.allIn = player.stack == 0;
}

bool Hand::OthersCanAct(const Player& player) const {
    return std::ranges::any_of(_players, [&](const Player& other) { return &other != &player && CanAct(other); });
}

Chips Hand::Owed(const Player& player) const {
    // While someone else can still bet, the full price counts. Otherwise a button with a small
    // blind of 50 against a big blind all-in for 30 owes nothing, though `_toMatch` is 100.
    if (OthersCanAct(player))
        return _toMatch - player.bet;
    Chips highest = player.bet; // against all-in players only what they really bet counts
    for (const Player& other : _players)
        if (!other.folded)
            highest = std::max(highest, other.bet);
    return highest - player.bet;
}

const Player* Hand::Actor() const {
    for (size_t i = 0; i < _players.size(); ++i) {
        const Player& player = _players[(_next + i) % _players.size()];
        // Having nothing to pay does not end a turn that has not been taken: this gives the big
        // blind its option and lets a street be checked round.
        if (CanAct(player) && (Owed(player) > 0 || (!player.actedAt && OthersCanAct(player))))
            return &player;
    }
    return nullptr;
}

Offer Hand::Options() const {
    // Needs an actor, so check Actor() for null first.
    const Player& player = *Actor();
    const Chips owed = Owed(player);
    // A pot raise is the call plus the pot as it stands after that call. With 100 in the pot and a
    // bet of 50, it is 50 + 150 + 50 = 250.
    Offer offer{.call = std::min(owed, player.stack),
                .minRaise = owed + _fullRaise,
                .potRaise = owed + TotalPot() + owed,
                .opened = _toMatch > 0};
    // All-ins that add up to less than a full raise do not reopen the betting for those who have acted.
    const bool reopened = !player.actedAt || _toMatch - *player.actedAt >= _fullRaise;
    // `maxRaise` stays 0 here, which means call or fold. After acting at 100 with a full raise of
    // 100, an all-in to 150 leaves the betting closed, but a further one to 210 opens it again.
    if (!reopened || player.stack <= owed || !OthersCanAct(player))
        return offer;
    if (_stakes.allInOrFold)
        offer.minRaise = offer.maxRaise = player.stack;
    else if (_stakes.omaha)
        offer.maxRaise = std::min(player.stack, std::max(offer.potRaise, offer.minRaise));
    else
        offer.maxRaise = player.stack;
    return offer;
}

std::optional<Move> Hand::Act(Action action, Chips chips) {
    if (!Actor())
        return std::nullopt;
    Player& player = Find(Actor()->seat);
    // Taken before anything changes, since it depends on the bets and on `_toMatch`.
    const Offer offer = Options();
    // When no raise is open the chips are replaced by the call below. In Omaha a stack above the
    // pot limit is still refused as too large a raise.
    if (action == Action::AllIn) {
        action = offer.maxRaise > 0 ? Action::Raise : Action::Call;
        chips = player.stack;
    }
    const bool mustShove = _stakes.allInOrFold && offer.maxRaise > 0;
    switch (action) {
    case Action::Fold:
        chips = 0;
        player.folded = true;
        break;
    case Action::Check:
    case Action::Call:
        // Check is valid only with nothing to pay, and Call only with something to pay. In
        // all-in-or-fold play a call is also refused while the player could shove.
        if ((action == Action::Check) != (offer.call == 0) || (mustShove && offer.call > 0))
            return std::nullopt;
        chips = offer.call;
        break;
    default:
        // The lower bound gives way to the stack, so a player with 150 may shove although the
        // minimum is 200.
        if (offer.maxRaise == 0 || chips > offer.maxRaise || chips < std::min(offer.minRaise, player.stack))
            return std::nullopt;
        action = offer.opened ? Action::Raise : Action::Bet;
        // Has to run before `_toMatch` is overwritten. Going from 100 to 300 makes the full raise
        // 200, while a short all-in leaves it as it was.
        _fullRaise = std::max(_fullRaise, player.bet + chips - _toMatch);
        _toMatch = player.bet + chips;
    }
    PutIn(player, chips);
    // Options() later subtracts this from `_toMatch` to see how far the price has risen since.
    player.actedAt = _toMatch;
    if (action == Action::Check && !offer.opened)
        player.actedAt = -_fullRaise; // a check keeps the right to raise even a short all-in bet
    // May be one past the last player; Actor() wraps it round.
    _next = &player - _players.data() + 1;
    return Move{player.seat, action, chips, player.allIn};
}

std::optional<Share> Hand::CollectBets() {
    Player& top = *std::ranges::max_element(_players, {}, &Player::bet);
    Chips called = 0;
    for (const Player& player : _players)
        if (&player != &top)
            called = std::max(called, player.bet);
    // Bets of 500, 200 and 200 send 300 back. Equal top bets send nothing back, and neither does a
    // top bet whose owner folded.
    const Chips uncalled = top.folded ? 0 : top.bet - called;
    top.bet -= uncalled;
    top.stack += uncalled;
    // Getting chips back can undo an all-in.
    top.allIn = top.stack == 0;

    for (Player& player : _players) {
        player.committed += std::exchange(player.bet, 0);
        // Without the reset nobody would get a turn on the next street, as nothing is owed there.
        player.actedAt.reset();
    }
    _next = 0;
    _toMatch = 0;
    _fullRaise = _stakes.bigBlind;
    return uncalled > 0 ? std::optional(Share{top.seat, uncalled}) : std::nullopt;
}

Cards Hand::DealStreet() {
    // No card is burnt. Dealt cards leave the queue, which is why later runs get different ones.
    const Cards street(_undealt.begin(), _undealt.begin() + (_board.empty() ? 3 : 1));
    _undealt.erase(_undealt.begin(), _undealt.begin() + std::ssize(street));
    _board.insert(_board.end(), street.begin(), street.end());
    return street;
}

Cards Hand::Rabbit() const {
    // Reads the cards that DealStreet() would take next, but leaves them in the queue.
    return Cards(_undealt.begin(), _undealt.begin() + 5 - std::ssize(_board));
}

int Hand::MostRuns() const {
    // A full board is handled first because it would divide by zero. With 14 cards left and five
    // to come, two runs are possible.
    return _board.size() == 5 ? 1 : static_cast<int>(std::min<size_t>(3, _undealt.size() / (5 - _board.size())));
}

std::vector<Pot> Hand::Pots() const {
    // Each distinct amount among the live players closes one layer. If A put in 100, B and C 300
    // each, and D folded after 50, the main pot is 350 for A, B and C, and the side pot 400 for B
    // and C.
    std::set<Chips> levels;
    for (const Player& player : _players)
        if (!player.folded)
            levels.insert(player.committed);

    std::vector<Pot> pots;
    Chips below = 0;
    for (const Chips level : levels) {
        const bool last = level == *levels.rbegin(); // it also takes what folded players put in above it
        Pot pot;
        for (const Player& player : _players) {
            pot.chips += std::max<Chips>(0, (last ? player.committed : std::min(player.committed, level)) - below);
            if (!player.folded && player.committed >= level)
                pot.seats.push_back(player.seat);
        }
        if (pot.chips > 0)
            pots.push_back(std::move(pot));
        below = level;
    }
    return pots;
}

std::vector<Run> Hand::Settle(int runs) {
    // Worked out once, before any payment; each run then gets its own copy. `runs` must be at
    // least 1 and within MostRuns().
    const std::vector<Pot> pots = Pots();
    const Cards shared = _board;
    std::vector<Run> results;
    for (int index = 0; index < runs; ++index) {
        // Every run starts again from the shared board, while `_undealt` keeps shrinking.
        _board = shared;
        while (!Uncontested() && _board.size() < 5)
            DealStreet();
        Run& run = results.emplace_back(Run{_board, pots});
        for (Pot& pot : run.pots) {
            pot.chips = Portion(pot.chips, runs, index);
            Award(pot, _board);
        }
    }
    _board = results.front().board;
    // The chips are in the stacks now; clearing this keeps TotalPot() from counting them twice.
    for (Player& player : _players)
        player.committed = 0;
    return results;
}

void Hand::Award(Pot& pot, const Cards& board) {
    // A single claimant wins without a look at the cards, so an uncontested pot can be paid on an
    // unfinished board. Winners() answers with indexes into `pot.seats`, and that order gives odd
    // chips to the first winner left of the button.
    const std::vector<int> winners = pot.seats.size() == 1 ? std::vector{0} : Winners(Holes(pot.seats), board);
    for (int i = 0; i < std::ssize(winners); ++i) {
        const Share share{pot.seats[winners[i]], Portion(pot.chips, std::ssize(winners), i)};
        Find(share.seat).stack += share.chips;
        pot.shares.push_back(share);
    }
}

const Player& Hand::At(int seat) const {
    const auto found = std::ranges::find(_players, seat, &Player::seat);
    // The seat must belong to a player in this hand.
    Q_ASSERT(found != _players.end());
    return *found;
}

std::vector<int> Hand::LiveSeats() const {
    std::vector<int> seats;
    for (const Player& player : _players)
        if (!player.folded)
            seats.push_back(player.seat);
    return seats;
}

std::vector<Cards> Hand::Holes(const std::vector<int>& seats) const {
    std::vector<Cards> holes;
    for (const int seat : seats)
        holes.push_back(At(seat).hole);
    return holes;
}

Chips Hand::TotalPot() const {
    Chips total = 0;
    for (const Player& player : _players)
        total += player.committed + player.bet;
    return total;
}

bool Hand::BettingClosed() const {
    // The one player left may still owe a call, so this can be true while Actor() is not null.
    return std::ranges::count_if(_players, CanAct) <= 1;
}

} // namespace sandbox
