// The same hand again and again, with the link cut one message later each time. Whenever the dealer then waits for the
// player, and after the hand, the screen must say what the dealer's books say.

#include "engine/Clock.h"
#include "engine/Probe.h"
#include "poker/Card.h"
#include "sandbox/core/World.h"
#include "table/core/records/TableInfoManager.h"
#include "tests/robustness/Robustness.h"

#include <QRegularExpression>

namespace {

QString Sorted(QStringList words) {
    words.sort();
    return words.join(' ');
}

// Drops all but digits and dots, so "1,234.5" gives "123450". Rounding before printing keeps a
// binary fraction from costing a hundredth, and text without a number gives "0".
QString Hundredths(const QString& text) {
    static const QRegularExpression notOfANumber("[^0-9.]");
    return QString::number(qRound64(QString(text).remove(notOfANumber).toDouble() * 100));
}

// The value for a seat in a field such as "0:As 3:Kd".
QString OfSeat(const QString& field, int seat) {
    // The anchor and the colon keep seat 1 from matching "11:". For "0:As 3:Kd", seat 3 gives
    // "Kd"; a seat that is not listed gives an empty string.
    return field.split(' ').filter(QRegularExpression(QString("^%1:").arg(seat))).value(0).section(':', 1);
}

// Drives the hand for a game that a subclass describes. CutEverywhere repeats PlayHand with a
// later cut each time, and PlayHand calls Prepare before the deal, then polls: it reconnects after
// a cut, and calls Move only on the player's turn and once Screen equals Books.
class CutLink : public Robustness {
protected:
    virtual void Prepare() = 0;
    virtual bool IsPlayersTurn() = 0;
    virtual void Move() = 0;
    // Both in the same form. Between hands only the stacks count.
    virtual QString Screen(bool inHand) = 0;
    virtual QString Books(bool inHand) = 0;

    void CutEverywhere(int tableNo) {
        table = tableNo;
        ASSERT_EQ(SitAfresh(table, "1:500000:Ann"), 1);
        // A short run samples: starting at 4, it cuts after messages 4, 19, 34 and so on. A long
        // run tries every message. The loop ends with the first hand too short to reach its cut,
        // which is not counted.
        const int stride = IsLong() ? 1 : 15;
        int cuts = 0;
        for (int after = int(random.Between(1, stride)); PlayHand(after); after += stride)
            ++cuts;
        EXPECT_GE(cuts, 2);
        std::printf("%d cuts\n", cuts);
    }

    void Switch(const QString& lines) { driver.Run(QString(lines).replace("TABLE", QString::number(table))); }

    int table = 0;

private:
    // False if the hand has fewer messages than that.
    bool PlayHand(int cutAfter) {
        sandbox::Traffic& traffic = driver.Sandbox().GetWorld().traffic;
        Prepare();
        driver.Wait(0.5);
        _cutAfter = cutAfter;
        _sent = 0;
        // Installed after Prepare and its wait, so that setting up the table does not count. Only
        // tunnelled messages do. The count goes on after the reconnect, but equals the cut just
        // once, so a hand loses its link at most once.
        traffic.sent = [this, &traffic](MessageView, bool tunnelled) {
            if (tunnelled && ++_sent == _cutAfter)
                traffic.linkSilent = true;
        };
        const QString lastHand = Dealer(table, "hand");
        Switch("sandbox table-deal TABLE 1");
        const double end = Clock::RealSeconds() + 240;
        // The phase may still be idle from the hand before, so idle ends the loop only once the
        // dealer's hand has changed too. A silent link keeps it going, so that a cut on the last
        // messages is still followed by a reconnect.
        while (traffic.linkSilent || Dealer(table, "hand") == lastHand || Dealer(table, "phase") != "idle") {
            if (Clock::RealSeconds() > end)
                throw Driver::Failure(QString("cut after message %1, the hand does not end").arg(cutAfter));
            // Comes before the turn is looked at, because the screen gets no news over a silent
            // link.
            if (traffic.linkSilent)
                Reconnect();
            else if (IsPlayersTurn() && Agrees(true))
                Move();
            driver.Wait(0.2);
        }
        Agrees(false);
        traffic.sent = nullptr;
        // A player who was not offered the turn again would have been timed out.
        EXPECT_EQ(Dealer(table, "out"), "") << cutAfter;
        return _sent >= cutAfter;
    }

    void Reconnect() {
        driver.Wait(random.Between(1, 10) / 10.0);
        // A weak pointer does not keep the old record alive, so its expiry proves that the table
        // found afterwards is a new one and not the one from before the cut.
        const std::weak_ptr<TableInfo> before = Table(1);
        driver.Run("sandbox drop\n sandbox resume");
        driver.Until([&] { return before.expired() && Table(1) && ViewOf<GameTable>(1); }, "the held table");
        driver.Gone("_textMsg");
    }

    // Gives the effects time to end. False if the link went meanwhile.
    bool Agrees(bool inHand) {
        // Compares up to 31 times, 0.2 apart, so the screen has about six seconds to catch up. A
        // lasting difference throws; false only ever means that the link is silent.
        for (int tries = 0; !driver.Sandbox().GetWorld().traffic.linkSilent; ++tries) {
            if (Screen(inHand) == Books(inHand))
                return true;
            if (tries == 30)
                throw Driver::Failure(QString("cut after message %1, the screen has\n%2\nand the dealer\n%3")
                                          .arg(_cutAfter)
                                          .arg(Screen(inHand), Books(inHand)));
            driver.Wait(0.2);
        }
        return false;
    }

    int _cutAfter = 0;
    int _sent = 0;
};

// Bob is all in before the flop, and Ann bets into a side pot.
class CutLinkAtHoldem : public CutLink {
protected:
    void Prepare() override {
        // Stacks, button, scripts and deck are set anew before each hand, so that message N falls
        // at the same point in every one. The hole cards go in through %1, and Switch then puts
        // the table's number for TABLE.
        Switch(QString(R"(sandbox table-opponents TABLE 1:500000:Ann 2:25000:Bob
                          sandbox table-button TABLE 0
                          sandbox table-script TABLE 1 call call bet:20000
                          sandbox table-script TABLE 2 allin
                          sandbox table-deck TABLE board:Ac7d9cJd3h %1)")
                   .arg(holes));
    }

    bool IsPlayersTurn() override { return Dealer(table, "prompt") == "move" && Dealer(table, "turn") == "0"; }

    void Move() override {
        // Facing no bet there is no call to tap, so it checks. If neither button can be reached
        // yet, nothing happens and PlayHand's next round tries again.
        if (!TapIfReachable("_actionControls/\"CALL\""))
            TapIfReachable("_actionControls/\"CHECK\"");
    }

    QString Screen(bool inHand) override {
        if (!inHand)
            return StacksOnScreen(1);
        QStringList cards;
        for (const char* kind : {"HoleCard", "BoardCard"})
            for (const Node& card : Probe::Find(QString("Table_1/%1/_imageCard").arg(kind)))
                cards << card.Get("sprite").toString().section('_', 0, 1);
        const std::vector<Node> pot = Probe::Find("Table_1/_textMainPot");
        return Join(StacksOnScreen(1), pot.empty() ? "" : Hundredths(Probe::TextsOf(pot[0]).join("")), PotsOnScreen(1),
                    cards);
    }

    QString Books(bool inHand) override {
        if (!inHand)
            return Dealer(table, "stacks");
        // Two characters a card, run together: a board of "Ac7d9c" and a hand of "AsAh" are read
        // as five cards.
        const QString faceUp = Dealer(table, "board") + OfSeat(Dealer(table, "cards"), 0);
        QStringList cards;
        for (qsizetype at = 0; at < faceUp.size(); at += 2) {
            const Card card(faceUp.mid(at, 2));
            cards << CardDefine::GetCardFrontImageFileName(card._suit, card._number, CardDefine::Variation::Variation_0)
                         .section('_', 0, 1);
        }
        return Join(Dealer(table, "stacks"), Dealer(table, "total"), Dealer(table, "pots"), cards);
    }

    QString holes = "0:AsAh 1:KsKh 2:QsQh";

private:
    static QString Join(const QString& stacks, const QString& total, const QString& pots, const QStringList& cards) {
        // The screen lists hole cards first and the books list the board first, so the cards are
        // sorted before they are compared.
        return QString("stacks %1, total %2, pots %3, cards %4").arg(stacks, total, pots, Sorted(cards));
    }
};

class CutLinkAtOpenFace : public CutLink {
protected:
    void Prepare() override {
        // Seat 0's cards must be those listed in Move, which lays them in that order.
        Switch(R"(sandbox table-opponents TABLE 1:500000:Ann
                  sandbox ofc-button TABLE 1
                  sandbox ofc-deck TABLE 0:2sTd4c/5h6d7c8s9s/KsKdKc2h2d 1:2c3c4d/JsJd7h6s3h/QsQd9h8d4s)");
    }

    bool IsPlayersTurn() override { return Dealer(table, "phase") == "playing" && Dealer(table, "turn") == "0"; }

    // Lays one card, or confirms the street.
    void Move() override {
        // The place in this list is the slot the card goes to. Cards not dealt yet or already laid
        // are passed over, and the first one left is dragged. With none left, the street is
        // confirmed.
        const QStringList cards = QString("2s Td 4c 5h 6d 7c 8s 9s Ks Kd Kc 2h 2d").split(' ');
        const QString board = BoardOnScreen(0);
        for (int slot = 0; slot < cards.size(); ++slot) {
            const std::vector<Node> card = Probe::Find("Board_0/Card_" + cards[slot]);
            if (card.empty() || board.contains(cards[slot]))
                continue;
            const QPointF to = driver.Until(QString("Board_0/_cardDeckPos[%1]").arg(slot)).Position();
            return driver.DragBetween(card[0].Position(), to);
        }
        TapIfReachable("_goConfirmButton");
    }

    QString Screen(bool inHand) override {
        QStringList stacks, boards;
        for (const int seat : {0, 1}) {
            const QString prefix = QString::number(seat) + ':';
            stacks << prefix + Hundredths(driver.TextOf(QString("Board_%1/_textChips").arg(seat)));
            // Seat 0 is cut to its confirmed cards, two characters each: with five confirmed, the
            // first ten count. Without this, a card laid but not confirmed would differ from the
            // books. Seat 1 is compared over all 13 slots, empty ones included.
            boards << prefix + BoardOnScreen(seat).left(seat == 0 ? 2 * ConfirmedCount() : 26);
        }
        return (inHand ? stacks + boards : stacks).join(' ');
    }

    QString Books(bool inHand) override {
        const QString boards = Dealer(table, "boards").remove('/');
        // Empty slots are dropped for seat 0, to match the shortened text from Screen, but stay as
        // dashes for seat 1.
        const QString confirmed = QString(" 0:%1 1:%2").arg(OfSeat(boards, 0).remove('-'), OfSeat(boards, 1));
        return Dealer(table, "stacks") + (inHand ? confirmed : "");
    }

private:
    // The player fills the slots in order, and the books leave out what has been laid but not confirmed.
    qsizetype ConfirmedCount() { return OfSeat(Dealer(table, "boards"), 0).remove('/').remove('-').size() / 2; }

    // Gives 26 characters, two for each slot, with "--" where no card lies. A face belongs to a
    // slot if it is less than 4 away, across and down added together, so cards not yet laid are
    // left out.
    static QString BoardOnScreen(int seat) {
        const std::vector<Node> places = Probe::Find(QString("Board_%1/_cardDeckPos").arg(seat));
        QString board(2 * 13, '-');
        for (const Node& face : Probe::Find(QString("Board_%1/_imageCard").arg(seat))) {
            const QString name = Probe::PathOf(face).section("/Card_", 1).left(2);
            for (size_t slot = 0; slot < places.size(); ++slot)
                if ((places[slot].Position() - face.Position()).manhattanLength() < 4)
                    board.replace(2 * slot, 2, name);
        }
        return board;
    }
};

TEST_F(CutLinkAtHoldem, TheScreenIsTheDealers) {
    CutEverywhere(404);
}

TEST_F(CutLinkAtHoldem, TheScreenIsTheDealersInOmaha) {
    // Set before the first hand, since Prepare reads it each time. None of these cards may be on
    // the board that Prepare fixes.
    holes = "0:AsAh2c2d 1:KsKh4c4d 2:QsQh5c5d";
    CutEverywhere(2304);
}

TEST_F(CutLinkAtOpenFace, TheScreenIsTheDealers) {
    CutEverywhere(3203);
}

} // namespace
