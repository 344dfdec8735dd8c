// The hand as one viewer may see it.
#include "sandbox/table/ofc/OpenFaceGame.h"

namespace sandbox {

using namespace std::chrono_literals;
using namespace OFCRules;

// The cast of the variant holds only while Variant and _e_game_option number their values alike.
void OpenFaceGame::SendOptions(Tunnel& tunnel) const {
    const Stake& stake = table.stake;
    tunnel.Send(gcs_gmOF::P_Option_INFO{.si_no = _e_si_no::OFC_NORMAL,
                                        ._gameLimitTy = _e_game_limit::normal,
                                        ._gameOptionTy = static_cast<_e_game_option>(stake.variant),
                                        ._minBuyinChip = stake.minBuyIn,
                                        ._maxBuyinChip = stake.maxBuyIn,
                                        ._stake = stake.bigBlind});
}

// A hand that has been paid is left out, as its points cannot be sent again.
void OpenFaceGame::SendSnapshot(Tunnel& tunnel) const {
    // _players outlives its hand, so this flag, not an empty list, keeps a finished hand's boards
    // out of the snapshot.
    const bool running = table.GetPhase() == Table::Phase::Playing;
    gcs_gmOF::P_Table_Data_INFO snapshot{._tableState = running ? _state : State::none,
                                         ._dealerSeatIdx = int8_t(running ? _button : -1)};
    const Player* own = nullptr;
    for (const auto& [index, seat] : table.Seats()) {
        // Somebody who is seated but not in the hand keeps this empty board.
        const ofc::Board empty = ToBoard();
        gcs_gmOF::P_Table_Data_INFO::SeatData data{._seatIdx = uint8_t(index),
                                                   ._seatState = table.StateOf(seat),
                                                   ._userData = Table::UserData(seat.who, seat.chips),
                                                   ._rPCard = {{empty.begin(), empty.end()}},
                                                   .sumBuyin_of_tableSession = seat.boughtIn,
                                                   .winLoss_of_tableSession = seat.chips - seat.boughtIn};
        if (const auto player = std::ranges::find(_players, index, &Player::seat);
            running && player != _players.end()) {
            data._isFantland = player->fantasyCards > 0;
            data._rPCard = BoardFor(tunnel, *player);
            data._dealCardList = DealFor(tunnel, *player);
            data.isTimeoutHand = player->timedOut;
            // For a hidden board, the foul flag and the last placed cards would give away what
            // BoardFor conceals, so they follow the same rule as the board.
            if (SeesBoard(tunnel, *player)) {
                data.isFoul = ofc::IsAlreadyFoul(player->board);
                data.prevConfirmCardList = player->lastPlaced;
            }
            // Discards go only to their owner. The pointer kept here also tells SeenBy whose
            // private cards to count, and it stays null for viewers who hold no cards.
            if (Owns(tunnel, *player)) {
                own = &*player;
                data.discardCardList = player->discards;
            }
        }
        snapshot._seatDataList.push_back(data);
    }
    if (running)
        snapshot._enterOpenCardBitSet = SeenBy(own);
    if (_actor)
        snapshot.curTimeDataList = {TurnTimer()};
    tunnel.Send(snapshot);
    // The prompt comes after the snapshot, so the viewer already has the hand that it asks about.
    if (IsAwaited(table.SeatOf(tunnel)))
        tunnel.Send(gcs_gmOF::P_Arrange_Card_Confirm_CMD{});
}

// Compares the connection itself. A seat without a tunnel is owned by no viewer, so its private
// cards are shown to nobody.
bool OpenFaceGame::Owns(const Tunnel& viewer, const Player& player) const {
    return table.SeatAt(player.seat)->tunnel == &viewer;
}

// Only fantasy-land boards are hidden, and not from their owner.
bool OpenFaceGame::SeesBoard(const Tunnel& viewer, const Player& player) const {
    return player.fantasyCards == 0 || Owns(viewer, player);
}

// Empty slots stay empty even on a hidden board, so others can tell which slots are filled but not
// with what.
gcs_gmOF::P_PCard OpenFaceGame::BoardFor(const Tunnel& viewer, const Player& player) const {
    gcs_gmOF::P_PCard board;
    for (const uint16_t card : player.board)
        board.CardAry.push_back(card == kEmpty || SeesBoard(viewer, player) ? card : kHidden);
    return board;
}

// Cards in another player's hand are dealt face down, in every street: their values show once they are confirmed.
OpenFaceGame::DealtCards OpenFaceGame::DealFor(const Tunnel& viewer, const Player& player) const {
    // Works on a copy, so masking leaves the player's real deal intact. The number of cards stays
    // visible.
    DealtCards deal = player.deal;
    if (!Owns(viewer, player))
        for (gcs_gmOF::P_Deal_Card& card : deal)
            card._cardVal = kHidden;
    return deal;
}

// A bit for each card value. Null is somebody who only watches.
uint64_t OpenFaceGame::SeenBy(const Player* viewer) const {
    // Collects the viewer's own discards, board and current deal, plus the boards of players
    // outside fantasy land. Another player's deal and discards are left out, as is a hidden board,
    // since the bits would reveal them.
    Cards seen = viewer ? viewer->discards : Cards{};
    for (const Player& player : _players) {
        if (&player == viewer || player.fantasyCards == 0)
            seen.insert(seen.end(), player.board.begin(), player.board.end());
        if (&player == viewer)
            for (const gcs_gmOF::P_Deal_Card& card : player.deal)
                seen.push_back(card._cardVal);
    }
    uint64_t bits = 0;
    // Card 5 sets bit 5, which is worth 32.
    for (const uint16_t card : seen)
        bits |= uint64_t{IsFaceUp(card)} << card;
    return bits;
}

// Needs an actor, which SendSnapshot checks before it calls this.
P_Time_Data OpenFaceGame::TurnTimer() const {
    const Seat& seat = *table.SeatAt(_actor->seat);
    // Once the deadline has passed, the viewer is still told one second and not zero or a negative
    // time.
    const Duration left = std::max<Duration>(1s, _deadline - table.world.scheduler.Now());
    // A player who has lost the connection gets the lock timer even in fantasy land, because that
    // case is tested first.
    const _e_time type = !seat.IsOpponent() && !seat.tunnel ? _e_time::turnLockWaitTime
                         : _actor->fantasyCards > 0         ? _e_time::turnWaitTimeFantasyland
                                                            : _e_time::turnWaitTime;
    // Rounds to the nearest second: 7.6 s is sent as 8, and 7.4 s as 7.
    return {type, uint16_t((left + 500ms) / 1s), uint8_t(seat.index)};
}

void OpenFaceGame::Describe(QJsonObject& state) const {
    QJsonObject boards, points;
    for (const Player& player : _players) {
        QString text;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // A slash goes before the first slot of each row but the top one, so an empty board
            // reads "------/----------/----------".
            if (slot > 0 && slot == FirstSlot(RowOf(slot)))
                text += '/';
            text += player.board[slot] == kEmpty ? "--" : CardsText({player.board[slot]});
        }
        boards[QString::number(player.seat)] = text;
    }
    for (const auto& [seat, total] : _points)
        points[QString::number(seat)] = total;
    state["button"] = _button;
    // -1 means that it is nobody's turn.
    state["turn"] = _actor ? _actor->seat : -1;
    state["boards"] = boards;
    state["points"] = points;
}

} // namespace sandbox
