// A tournament's clock, its rebuys, moves and final table, and a club game's start, extension and buy-in approval, as
// its host and as a member who waits for one, each with the link cut after one of the messages that the event sends.
// After reconnecting, the screen must say what the sandbox holds. VELTRANE_SEED chooses the cut points, and
// VELTRANE_LONG cuts at every one of a repeatable event and plays more levels.

#include "engine/Clock.h"
#include "engine/Probe.h"
#include "net/zq_network/LinkMessages.h"
#include "sandbox/core/World.h"
#include "sandbox/tournament/TournamentPlay.h"
#include "table/core/records/TableInfoManager.h"
#include "tests/robustness/Robustness.h"

#include <QRegularExpression>

namespace {

// What a screen and the books say, in the same form. Counts of seconds agree when they are near.
struct Reading {
    QString text;
    int seconds = -1;

    bool Matches(const Reading& other) const { return text == other.text && std::abs(seconds - other.seconds) <= 2; }
    QString Described() const { return seconds < 0 ? text : QString("%1, %2 s").arg(text).arg(seconds); }
};

// "04:59", "00:25s" or "1m:05s" as seconds; -1 for anything else.
int SecondsIn(const QString& text) {
    static const QRegularExpression clock(R"((\d+)\D+(\d+)\D*$)");
    const QRegularExpressionMatch match = clock.match(text);
    return match.hasMatch() ? match.captured(1).toInt() * 60 + match.captured(2).toInt() : -1;
}

class CutLinkAtEvent : public Robustness {
protected:
    virtual Reading Screen() = 0;
    virtual Reading Books() = 0;
    // The table is built anew.
    virtual void Reconnected() {}

    sandbox::World& World() { return driver.Sandbox().GetWorld(); }

    // Runs the event with the link cut after that many of the table's messages that it sends (0: before the first),
    // lets it run its course for that long, reconnects and holds the screen against the books. False if the event
    // sent fewer messages, and so was not cut.
    bool CutDuring(int after, const std::function<void()>& event, double lasts) {
        sandbox::Traffic& traffic = World().traffic;
        int sent = 0;
        traffic.linkSilent = after == 0;
        traffic.sent = [&](MessageView message, bool tunnelled) {
            if (tunnelled && message.header->high != kTunnelCategory && ++sent == after)
                traffic.linkSilent = true;
        };
        // The count lives here, whatever the event throws.
        const std::unique_ptr<sandbox::Traffic, void (*)(sandbox::Traffic*)> counting(
            &traffic, [](sandbox::Traffic* counted) { counted->sent = nullptr; });
        event();
        driver.Wait(lasts);
        traffic.sent = nullptr;
        const bool cut = traffic.linkSilent;
        if (cut) {
            Reconnect();
            Reconnected();
        }
        Agrees(cut ? QString("cut after message %1").arg(after) : QString("uncut, with %1 messages").arg(sent));
        return cut;
    }

    // Each cut point in turn in the long form, else every `stride`th, from one that the seed chooses.
    void CutEverywhere(const std::function<void()>& event, double lasts, int longest, int stride = 3) {
        stride = IsLong() ? 1 : stride;
        int cuts = 0;
        for (int after = int(random.Between(0, stride - 1)); after <= longest; after += stride) {
            if (!CutDuring(after, event, lasts))
                break;
            ++cuts;
        }
        EXPECT_GE(cuts, 1);
        std::printf("%d cuts\n", cuts);
    }

    void Agrees(const QString& when) {
        for (int tries = 0;; ++tries) {
            const Reading screen = Screen();
            const Reading books = Books();
            if (screen.Matches(books))
                return;
            if (tries == 40)
                throw Driver::Failure(QString("%1: the screen has\n%2\nand the sandbox\n%3")
                                          .arg(when, screen.Described(), books.Described()));
            driver.Wait(0.2);
        }
    }

private:
    void Reconnect() {
        driver.Wait(random.Between(1, 10) / 10.0);
        const std::weak_ptr<TableInfo> before = Table(1);
        driver.Run("sandbox drop\n sandbox resume");
        driver.Until([&] { return before.expired() && Table(1) && ViewOf<GameTable>(1); }, "the held table");
        driver.Gone("_textMsg");
        driver.Wait(1);
    }
};

// --- Tournaments

constexpr int kTournament = 7015;

class CutLinkInTournament : public CutLinkAtEvent {
protected:
    void SetUp() override {
        CutLinkAtEvent::SetUp();
        ReachLobby();
        driver.Run(QString(R"(sandbox tour-register %1
                              sandbox tour-start %1 20
                              tap _buttonEnter
                              until Table_1)")
                       .arg(kTournament));
        // No hands: what the screen shows then comes of the events alone.
        driver.Run(QString("sandbox table-hold %1").arg(MyTableNo()));
        driver.Until([&] { return Tour().phase == sandbox::Tournament::Phase::Playing; }, "the start", 60);
        driver.Wait(1);
    }

    sandbox::Tournament& Tour() { return *World().Find<sandbox::TournamentPlay>()->Find(kTournament); }
    const sandbox::Entrant& Me() { return *Tour().Find(*World().accounts.ByUserId("demo")); }
    int MyTableNo() { return Me().tableNo; }

    void Switch(const QString& line) { driver.Run("sandbox " + QString(line).arg(kTournament)); }

    // One hand at the player's table, with the link cut after that many of its messages. The player folds whenever
    // asked. `meanwhile` runs at the player's first turn, and the cut counts from then when it is given.
    void PlayHandCut(int after, const std::function<void()>& meanwhile = {}) {
        const int tableNo = MyTableNo();
        const QString before = Dealer(tableNo, "hand");
        const auto over = [&] { return Dealer(tableNo, "hand") != before && Dealer(tableNo, "phase") == "idle"; };
        bool called = !meanwhile;
        const auto playOn = [&] {
            for (const double end = Clock::RealSeconds() + 240; !over() && !World().traffic.linkSilent;) {
                if (Clock::RealSeconds() > end)
                    throw Driver::Failure("the hand does not end");
                if (Dealer(tableNo, "prompt") == "move" && Dealer(tableNo, "turn") == QString::number(Me().seat)) {
                    if (!called)
                        return;
                    if (!TapIfReachable("_actionControls/\"FOLD\""))
                        TapIfReachable("_actionControls/\"CHECK\"");
                }
                driver.Wait(0.2);
            }
        };
        // A rebuy offered before the hand shows its button when the hand begins.
        _rebuyDue = Me().rebuyOffered;
        driver.Run(QString("sandbox table-deal %1 1").arg(tableNo));
        if (meanwhile) {
            playOn();
            called = true;
        }
        CutDuring(
            after,
            [&] {
                if (meanwhile)
                    meanwhile();
                playOn();
            },
            0.5);
        playOn();
        Agrees("after the hand");
    }

    static QString Blinds(int64_t smallBlind, int64_t bigBlind, int64_t ante) {
        return QString("%1/%2(%3)").arg(smallBlind).arg(bigBlind).arg(ante);
    }

    // The table's number, its level and the next, the stacks, whether it is the final table, and which of the break,
    // the last rebuy, the rebuy and the add-on are offered, with the clock of the break, the last rebuy or the level.
    Reading Screen() override {
        Reading reading;
        const QStringList info = driver.TextOf("Table_1/_textInfo").split('\n');
        QStringList levels;
        static const QRegularExpression blinds(R"(([\d.,]+[KM]?) / ([\d.,]+[KM]?)\(([\d.,]+[KM]?)\))");
        for (const QString& line : info)
            for (const auto& match : blinds.globalMatch(line))
                levels << Blinds(Chips(match.captured(1)), Chips(match.captured(2)), Chips(match.captured(3)));
        static const QRegularExpression number(R"(\d+)");
        const QString tableNo = info.value(0).contains(number) ? number.match(info.value(0)).captured() : "";
        const bool onBreak = driver.Sees("_breakPopup");
        const bool rebuy = driver.Sees("popup_instantiate_fullscreen_TournamentRebuy");
        if (onBreak)
            reading.seconds = BreakSecondsOnScreen();
        else if (rebuy)
            reading.seconds = SecondsIn(driver.TextOf("popup_instantiate_fullscreen_TournamentRebuy/_textRemainTime"));
        else if (driver.Sees("Table_1/_textBlindsUpTimeInfo"))
            reading.seconds = SecondsIn(driver.TextOf("Table_1/_textBlindsUpTimeInfo"));
        const std::vector<Node> felt = Probe::Find("Table_1/_imageTable");
        const bool final = !felt.empty() && felt[0].Get("sprite").toString() == "table_black";
        reading.text = Join(tableNo, levels.join(" then "), onBreak, rebuy, driver.Sees("_goRebuyButton"),
                            driver.Sees("_goAddOnButton"), final, StacksOnScreen(1));
        return reading;
    }

    Reading Books() override {
        sandbox::Tournament& tour = Tour();
        const auto& levels = tour.levels;
        const size_t at = std::min<size_t>(tour.levelIndex, levels.size() - 1);
        const sandbox::Level& now = levels[at];
        const sandbox::Level& next = levels[std::min(at + 1, levels.size() - 1)];
        // A break called during a hand shows when the hand is over.
        const bool onBreak = tour.onBreak && Dealer(MyTableNo(), "phase") != "playing";
        QString shown = Blinds(now.smallBlind, now.bigBlind, now.ante);
        if (!onBreak && !now.breakAfter && next.bigBlind != now.bigBlind)
            shown += " then " + Blinds(next.smallBlind, next.bigBlind, next.ante);
        Reading reading;
        if (onBreak)
            reading.seconds = int(tour.SecondsLeft());
        else if (tour.IsEndRebuyOpen() && !Me().endRebuyDecided)
            reading.seconds = int(tour.EndRebuySecondsLeft());
        else if (!tour.onBreak && (now.breakAfter || next.bigBlind != now.bigBlind))
            reading.seconds = int(tour.SecondsLeft()); // to the next level or the break
        const bool rebuy = tour.IsEndRebuyOpen() && !Me().endRebuyDecided;
        const sandbox::Entrant& me = Me();
        const bool playRebuy =
            _rebuyDue && me.rebuyOffered && tour.IsRebuyOpen() && !tour.onBreak && me.chips <= tour.startingChips;
        reading.text =
            Join(QString::number(MyTableNo()), shown, onBreak, rebuy, playRebuy, tour.addOnOffered && !me.addOnTaken,
                 tour.finalTable, InHundredths(Dealer(MyTableNo(), "stacks")));
        return reading;
    }

    // A table built anew shows the button of a rebuy offered before only when its next hand begins.
    void Reconnected() override { _rebuyDue = false; }

private:
    bool _rebuyDue = false;

    // The break's clock is drawn in four digit pictures: minutes, then seconds.
    static int BreakSecondsOnScreen() {
        int digits[4] = {};
        const char* names[] = {"_breakPopup/_imageRemainTimeMin", "_breakPopup/_imageRemainTimeSec"};
        for (int i = 0; i < 4; ++i) {
            const std::vector<Node> found = Probe::Find(names[i / 2]);
            if (found.size() != 2)
                return -1;
            digits[i] = found[i % 2].Get("sprite").toString().section('_', -1).toInt();
        }
        return (digits[0] * 10 + digits[1]) * 60 + digits[2] * 10 + digits[3];
    }

    // Tournament chips are whole, and the screen's stacks are read in hundredths.
    static QString InHundredths(const QString& stacks) {
        QStringList seats;
        for (const QString& seat : stacks.split(' ', Qt::SkipEmptyParts))
            seats << QString("%1:%2").arg(seat.section(':', 0, 0)).arg(seat.section(':', 1).toLongLong() * 100);
        return seats.join(' ');
    }

    static int64_t Chips(QString text) {
        text.remove(',');
        int64_t unit = 1;
        if (text.endsWith('K') || text.endsWith('M')) {
            unit = text.endsWith('K') ? 1000 : 1000000;
            text.chop(1);
        }
        return qRound64(text.toDouble() * double(unit));
    }

    static QString Join(const QString& tableNo, const QString& blinds, bool onBreak, bool rebuy, bool playRebuy,
                        bool addOn, bool final, const QString& stacks) {
        return QString("%1table %2, blinds %3, break %4, last rebuy %5, rebuy %6, add-on %7, stacks %8")
            .arg(final ? "final " : "", tableNo, blinds, onBreak ? "on" : "off", rebuy ? "open" : "closed",
                 playRebuy ? "offered" : "none", addOn ? "offered" : "none", stacks);
    }
};

// Levels, the rebuy period's end with its break and add-on, the last rebuy, the add-on, the break's end and the
// levels after it.
TEST_F(CutLinkInTournament, TheClockIsTheSandboxs) {
    const int levels = IsLong() ? 12 : 6;
    for (int change = 0; change < levels; ++change) {
        // The long form takes the cut points in turn, three times over: before the first message, after the first,
        // the second and the third.
        CutDuring(
            IsLong() ? change % 4 : int(random.Between(0, 3)), [&] { Switch("tour-level %1"); }, 2);
        if (change == 0) {
            CutDuring(
                int(random.Between(0, 2)), [&] { driver.Tap("_goConfirmBtn"); }, 2);
            CutDuring(
                int(random.Between(0, 3)),
                [&] {
                    driver.Tap("_goAddOnButton");
                    // Its terms come first, unless the link goes before them.
                    const QString confirm = "popup_instantiate_fullscreen_TournamentAddOn/_buttonConfirm";
                    driver.Until([&] { return World().traffic.linkSilent || driver.Sees(confirm); },
                                 "the add-on's terms");
                    if (!World().traffic.linkSilent)
                        driver.Tap(confirm);
                },
                2);
        }
    }
}

// A hand, after which a stack no bigger than the starting one may rebuy, the next, which shows the rebuy's button, the
// rebuy, and a break called during the hand after, which waits for its end.
TEST_F(CutLinkInTournament, TheRebuyAndTheBreakAfterAHandAreTheSandboxs) {
    PlayHandCut(int(random.Between(0, 30)));
    PlayHandCut(int(random.Between(0, 30)));
    if (driver.Sees("_goRebuyButton"))
        CutDuring(
            int(random.Between(0, 2)),
            [&] {
                driver.Tap("_goRebuyButton");
                driver.Tap("_goConfirmBtn");
            },
            2);
    PlayHandCut(int(random.Between(0, 20)), [&] { Switch("tour-level %1"); });
    EXPECT_TRUE(Tour().onBreak);
}

// The player is moved from table to table, each time to a table that then deals no hands.
TEST_F(CutLinkInTournament, TheTableMovedToIsTheSandboxs) {
    Switch("tour-thin %1 9");
    driver.Wait(1);
    CutEverywhere(
        [&] {
            Switch("tour-move %1");
            driver.Run(QString("sandbox table-hold %1").arg(MyTableNo()));
        },
        3, 30);
}

// The player moves to the other table, and then the table that the player left is broken into the player's, which
// becomes the final table.
TEST_F(CutLinkInTournament, TheFinalTableIsTheSandboxs) {
    Switch("tour-thin %1 9");
    const int left = MyTableNo();
    Switch("tour-move %1");
    driver.Run(QString("sandbox table-hold %1\n sandbox table-hold %2").arg(left).arg(MyTableNo()));
    driver.Wait(3);
    Switch("tour-thin %1 7");
    Agrees("before the final table");
    CutDuring(
        int(random.Between(0, 6)), [&] { Switch("tour-thin %1 6"); }, 5);
    EXPECT_TRUE(Tour().finalTable);
    EXPECT_EQ(Tour().Tables().size(), 1);
}

// --- A club's ring game, hosted by the player

class CutLinkAtClubGame : public CutLinkAtEvent {
protected:
    void SetUp() override {
        CutLinkAtEvent::SetUp();
        // The host sits down, so that the table is held for them.
        driver.Run(R"(include club_host_game
                      sandbox table-hold last
                      until _buttonStart
                      tap Seat_0/_goEmptyState
                      tap _buttonOK
                      gone _buttonOK)");
    }

    QString Game(const QString& field) { return driver.Switch({"club-game-state", "last", field}); }
    int TableNo() { return Table(1)->number; }

    void StartIfWaiting() {
        if (Game("started") == "false")
            driver.Tap("_buttonStart");
        driver.Until([&] { return Game("started") == "true"; }, "the game's start");
        driver.Gone("_buttonStart");
    }

    void OpenHostSettings() {
        driver.Tap("_transformMenuButton");
        driver.Tap("_buttonHostSetting");
        driver.Until("_toggleAuthorizedBuyin");
    }

    // Whether the start waits, the time left, whether a buy-in waits for the host, and the stacks.
    Reading Screen() override {
        // A notice of what has been done covers the table.
        TapIfReachable("_buttonOk");
        Reading reading;
        const bool waits = driver.Sees("_buttonStart");
        if (!waits && TapIfReachable("_transformMenuButton")) {
            const QString clock = "popup_instantiate_layer_TableMenuWithTimerPopup/_textRemainTime";
            driver.Until(clock, 5);
            reading.seconds = HourClock(driver.TextOf(clock));
            driver.Key("Escape");
            driver.Gone(clock, 5);
        }
        reading.text = Join(waits, driver.Sees("_goAuthorizedNotiIcon"), StacksOnScreen(1));
        return reading;
    }

    Reading Books() override {
        Reading reading;
        const bool started = Game("started") == "true";
        if (started)
            reading.seconds = Game("remaining").toInt();
        const bool waiting = Game("authorized") == "true" && Game("waiting") != "0";
        reading.text = Join(!started, waiting, Dealer(TableNo(), "stacks"));
        return reading;
    }

private:
    // "01:29:55" as seconds.
    static int HourClock(const QString& text) {
        const QStringList parts = text.split(':');
        return parts.size() == 3 ? parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt() : -1;
    }

    static QString Join(bool waits, bool buyInWaits, const QString& stacks) {
        return QString("start %1, buy-in %2, stacks %3")
            .arg(waits ? "waits" : "made", buyInWaits ? "waits for the host" : "waits for nobody", stacks);
    }
};

// The start, then extensions of half an hour each.
TEST_F(CutLinkAtClubGame, TheGameAndItsEndAreTheSandboxs) {
    CutDuring(
        int(random.Between(0, 2)), [&] { driver.Tap("_buttonStart"); }, 2);
    StartIfWaiting();
    CutEverywhere(
        [&] {
            OpenHostSettings();
            driver.Tap("_buttonExtendDuration");
            driver.Until("_slider");
            driver.Tap("_buttonConfirm");
        },
        2, 4, 1);
}

// Approval switched on, then members who wait for it, each accepted or refused from the list.
TEST_F(CutLinkAtClubGame, TheApprovalsAreTheSandboxs) {
    StartIfWaiting();
    CutDuring(
        int(random.Between(0, 2)),
        [&] {
            OpenHostSettings();
            driver.Tap("_toggleAuthorizedBuyin");
        },
        2);
    TapIfReachable("_buttonClose");
    if (Game("authorized") == "false") {
        OpenHostSettings();
        driver.Tap("_toggleAuthorizedBuyin");
        driver.Until([&] { return Game("authorized") == "true"; }, "approval");
        driver.Tap("_buttonClose");
    }
    const struct {
        const char* name;
        int seat;
        int chips;
        bool accept;
    } members[] = {{"Okapi", 3, 100, true}, {"Tern", 5, 40, false}, {"Juniper", 6, 100, true}};
    for (const auto& member : members) {
        driver.Run(QString("sandbox club-sit last %1 %2 %3").arg(member.name).arg(member.seat).arg(member.chips));
        driver.Until("_goAuthorizedNotiIcon", 10);
        CutDuring(
            int(random.Between(0, 3)),
            [&] {
                driver.Tap("_goAuthorizedBuyinButton");
                const QString row = QString("_scroll/\"%1\"").arg(member.name);
                driver.Until([&] { return World().traffic.linkSilent || driver.Sees(row); }, "the waiting member");
                if (!World().traffic.linkSilent)
                    driver.Tap(member.accept ? "_buttonAccept" : "_buttonReject");
            },
            3);
        TapIfReachable("_buttonClose");
        // A decision that the link took is made again.
        if (Game("waiting") != "0")
            driver.Switch({"club-decide", "last", member.name, member.accept ? "accept" : "reject"});
        Agrees(QString("after %1's buy-in").arg(member.name));
    }
}

// --- A club's ring game that another host runs, with buy-ins that wait for the host

class CutLinkAsClubMember : public CutLinkAtEvent {
protected:
    void SetUp() override {
        CutLinkAtEvent::SetUp();
        driver.Run(R"(sandbox club-game 2 Ridgeline approval
                      include sign_in
                      tap _tabClubs
                      until ClubPage/_scroll/"Summit Society"
                      gone _loadingPopup
                      tap ClubPage/_scroll/"Summit Society"
                      until ClubGameRow/"Ridgeline"
                      tap ClubGameRow/_buttonEnter
                      until Table_1
                      sandbox table-hold last)");
    }

    QString Game(const QString& field) { return driver.Switch({"club-game-state", "last", field}); }

    // Whether the buy-in is asked for, whether the player plays, and the stacks.
    Reading Screen() override {
        return {Join(driver.Sees("popup_instantiate_fullscreen_BuyInPopup/_buttonOK"), driver.Sees("MySeat/_textChips"),
                     StacksOnScreen(1))};
    }

    // A seat whose buy-in is lost is asked for it again; one that waits for the host is not.
    Reading Books() override {
        const QString stacks = Dealer(Table(1)->number, "stacks");
        const QString mine = stacks.split(' ').filter(QRegularExpression("^0:")).value(0);
        const bool sits = !mine.isEmpty();
        const bool plays = sits && mine != "0:0";
        return {Join(sits && !plays && Game("waiting") == "0", plays, stacks)};
    }

private:
    static QString Join(bool asked, bool plays, const QString& stacks) {
        return QString("buy-in %1, %2, stacks %3")
            .arg(asked ? "asked for" : "not asked for", plays ? "plays" : "does not play", stacks);
    }
};

// The player sits down and buys in, which waits for the host, who then accepts it.
TEST_F(CutLinkAsClubMember, TheWaitForTheHostIsTheSandboxs) {
    driver.Tap("Seat_0/_goEmptyState");
    driver.Until("_buttonOK");
    // The short form cuts right after the answer, when the sandbox holds the buy-in for the host.
    CutDuring(
        int(IsLong() ? random.Between(0, 4) : 1), [&] { driver.Tap("_buttonOK"); }, 2);
    // A buy-in that the link took is asked for again.
    if (driver.Sees("popup_instantiate_fullscreen_BuyInPopup/_buttonOK")) {
        driver.Tap("_buttonOK");
        driver.Until([&] { return Game("waiting") == "1"; }, "the wait for the host");
    }
    CutDuring(
        int(random.Between(0, 4)),
        [&] {
            driver.Switch({"club-decide", "last", "demo", "accept"});
        },
        2);
}

} // namespace
