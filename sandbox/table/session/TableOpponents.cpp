// The house's opponents as they come, rebuy and go. How they play is the game's business.
#include "sandbox/table/session/Table.h"

namespace sandbox {

void Table::SeatOpponent(const Occupant& occupant) {
    Book(Party::House("house players"), SeatParty(occupant.seat), occupant.chips, "a house player sits down");
    _seats[occupant.seat] = {.index = occupant.seat,
                             .who = occupant.who,
                             .chips = occupant.chips,
                             .boughtIn = occupant.chips,
                             .owesBlind = _running,
                             .boldness = static_cast<int>(random.Between(15, 90))};
}

// While no client is at a table, its row in the lobby says who sits there.
void Table::FollowLobby() {
    const std::vector<Occupant>& occupants = world.tables.Find(number)->occupants;
    // Every seat is dropped, so this may run only while no player is seated, which Enter checks
    // through IsDeserted.
    for (const auto& [index, seat] : _seats)
        Book(SeatParty(seat.index), Party::House("house players"), seat.chips + seat.topUp, "a house player goes");
    _seats.clear();
    _running = false;
    _usualCrowd = occupants.size();
    // The list belongs to the lobby, so Publish, which sets this row's occupants, must not be
    // called while it is read.
    for (const Occupant& occupant : occupants)
        SeatOpponent(occupant);
}

Persona Table::FreePersona() {
    std::vector<Persona> company;
    for (const auto& [index, seat] : _seats)
        company.push_back(seat.who);
    return world.tables.PickOpponent(company, random);
}

void Table::InviteOpponent() {
    // Starts at a random seat and steps on to a free one: with six seats and 4 and 5 taken, a draw
    // of 4 gives 0. Without a free seat the loop would never end; ManageOpponents calls this only
    // while there is room.
    int index = static_cast<int>(random.Between(0, stake.seats - 1));
    while (_seats.contains(index))
        index = (index + 1) % stake.seats;
    SeatOpponent({index, FreePersona(), stake.maxBuyIn});
    Announce(_seats.at(index), SD_SITDOWN, true);
    Publish();
}

// Between hands: keeps the game going for those who play, and a seat free for those who watch.
void Table::ManageOpponents() {
    std::vector<Seat*> opponents;
    for (auto& [index, seat] : _seats)
        if (seat.IsOpponent())
            opponents.push_back(&seat);
    // With a big blind of 100 and a maximum of 10000, a stack of 450 is under 500 and gets 9550.
    // Arranged opponents rebuy only at zero, so a short stack set up for them stays short.
    for (Seat* opponent : opponents)
        if (opponent->chips < (_arranged ? 1 : 5 * stake.bigBlind)) {
            Book(Party::House("house players"), SeatParty(opponent->index), stake.maxBuyIn - opponent->chips,
                 "a house player rebuys");
            AddChips(*opponent, stake.maxBuyIn - opponent->chips);
        }
    if (_arranged)
        return;

    const bool someoneWatches = std::ranges::any_of(_viewers, [this](Tunnel* viewer) { return !SeatOf(*viewer); });
    const bool someonePlays = opponents.size() < _seats.size();
    // With six seats, one watcher and a usual crowd of six, room and wanted are both 5. A player's
    // presence raises a smaller crowd to four, as far as there is room.
    const size_t room = stake.seats - (someoneWatches ? 1 : 0);
    const size_t wanted = std::min(room, std::max<size_t>(_usualCrowd, someonePlays ? 4 : 0));
    const bool bored = _running && opponents.size() > 2 && random.Percent(4);
    // At most one opponent comes or goes per call. Below two seats a wanted opponent comes at
    // once; otherwise only while hands are running, and then half of the time.
    if (!opponents.empty() && ((_running && _seats.size() > room) || bored))
        Remove(*opponents[random.Between(0, std::ssize(opponents) - 1)]);
    else if (_seats.size() < wanted && (_seats.size() < 2 || (_running && random.Percent(50))))
        InviteOpponent();
}

void Table::Arrange(const std::vector<Occupant>& opponents) {
    _arranged = true;
    // Cleared before any seating, so the new opponents owe no blind.
    _running = false;
    for (int index = 0; index < stake.seats; ++index) {
        Seat* seat = SeatAt(index);
        if (seat && seat->IsOpponent())
            Remove(*seat);
        else if (seat)
            seat->owesBlind = false;
    }
    for (Occupant opponent : opponents) {
        const QString name = opponent.who.nickname;
        opponent.who = FreePersona();
        if (!name.isEmpty())
            opponent.who.nickname = name;
        SeatOpponent(opponent);
        Announce(_seats.at(opponent.seat), SD_SITDOWN, true);
    }
    Publish();
    Wake();
}

} // namespace sandbox
