/*
 * Plays hands at a sandbox server's tables through the real interface: a test arranges the
 * server's side with sandbox commands, works the controls, then checks both the screen and the
 * requests the server received. Amounts in messages are hundredths of those on screen, so 5000
 * shows as 50. The Actions helpers share one table number, which Sit sets and Tell and AwaitDealer
 * read, so Sit comes first or the test sets the number itself. The BuyingIn tests use the plain
 * fixture and name table 401 themselves.
 */
#include "tests/table/TableFixture.h"

#include "boot/device/SoundManager.h"
#include "engine/Probe.h"
#include "engine/Stage.h"
#include "engine/services/Terms.h"
#include "protocol/TableEnums.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/records/TableInfo.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Heads-up against Ann at blinds of 50 and 100. The player has the button, so acts first before the flop, last after.
class Actions : public TableFixture {
protected:
    // An opponent is written as seat, chips and name, so Ann has seat 3 and the player seat 0.
    // Sitting at a second table turns the helpers to that one; a test that goes back sets _table
    // again.
    void Sit(int tableNo = 401, int64_t chips = 500000) {
        _table = QString::number(tableNo);
        Tell("hold");
        Tell("opponents", "3:800000:Ann");
        SitAt(tableNo, 0, chips);
    }

    // The script holds Ann's actions in order, used up one by one across the streets, and has to
    // be told before the deal. Returns once the player's row of actions shows, so it suits hands
    // in which the player gets a turn.
    void Deal(const QString& script = {}) {
        Tell("button", "0");
        if (!script.isEmpty())
            Tell("script", "3 " + script);
        Tell("deal", "1");
        driver.Until("_actionControls");
    }

    void Tell(const QString& what, const QString& arguments = {}) {
        driver.Run(QString("sandbox table-%1 %2 %3").arg(what, _table, arguments));
    }

    void Act(const QString& label) { driver.Tap("_actionControls/\"" + label + '"'); }

    // A finger put down, moved there at once, and lifted. Points are on the design surface.
    void TouchDrag(QPointF from, QPointF to) {
        // Made and registered once for the whole run, and not deleted, because Qt keeps the
        // pointer it is given.
        static QPointingDevice* const finger = [] {
            auto* device = new QPointingDevice(
                "finger", 77, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
                QInputDevice::Capability::Position | QInputDevice::Capability::Area, 1, 0);
            QWindowSystemInterface::registerInputDevice(device);
            return device;
        }();
        QWindow& window = Stage::Window();
        // Takes a design point through the scene to global coordinates, and also gives it as a
        // fraction of the screen, as Qt's touch points need. Synchronous delivery means that the
        // window has handled the event before the frame runs.
        const auto send = [&](QEventPoint::State state, QPointF at) {
            const QPointF global = window.mapToGlobal(Stage::Surface().Item()->mapToScene(at));
            const QRectF screen = window.screen()->geometry();
            QWindowSystemInterface::TouchPoint point;
            point.id = 1;
            point.state = state;
            point.pressure = state == QEventPoint::State::Released ? 0 : 1;
            point.area = QRectF(global - QPointF(1, 1), QSizeF(2, 2));
            point.normalPosition = {(global.x() - screen.x()) / screen.width(),
                                    (global.y() - screen.y()) / screen.height()};
            QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(&window, finger,
                                                                                                  {point});
            driver.Step();
        };
        send(QEventPoint::State::Pressed, from);
        send(QEventPoint::State::Updated, to);
        send(QEventPoint::State::Updated, to);
        send(QEventPoint::State::Released, to);
    }

    // The latest action, which the server has accepted.
    void ExpectSent(_e_select_flag action, int64_t chips, _e_bet_action kind = _e_bet_action::Normal) {
        // A refused action leaves the row in place, so the row has to go before the request counts
        // as accepted. The kind is 1 for a tap and 2 for an answer from a ticked box.
        driver.Gone("_actionControls", 1);
        driver.Run(QString("sandbox last P_Select_REQ _uint_btnFlags=%1 _long_betChip=%2 _byte_betActionTy=%3")
                       .arg(action)
                       .arg(chips)
                       .arg(static_cast<int>(kind)));
    }

    // Asks the server, not the screen, and compares the whole text, so "stacks" has to name every
    // seat, as in "0:490000 3:810000".
    void AwaitDealer(const QString& field, const QString& value) {
        driver.Until([&] { return Dealer(_table.toInt(), field) == value; }, field + ' ' + value);
    }

    QString _table;
};

using BuyingIn = TableFixture;

} // namespace

TEST_F(BuyingIn, BringsTheChosenAmountAndTopsUp) {
    driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:800000:Ann");
    OpenTable(401);
    // The slider's middle is halfway from 2,000 to 10,000, so 6,000 go out as 600000, beside the
    // balance from before the purchase. A top-up then offers the 4,000 still missing to the
    // maximum. Cancelling it sends nothing, which leaves the count at 1, and a refused one leaves
    // the stack at 6,000.
    driver.Run(R"(
        tap Seat_0/_goEmptyState
        expect _textAmountValue 2,000
        expect _textBlind NLH 50 / 100
        expect _textAvailableBalance 1,250,000
        tap _buttonMaximum
        expect _textAmountValue 10,000
        key Escape
        tap _sliderBuyIn
        expect _textAmountValue 6,000
        wait 0.5
        shot shots/actions_buy_in.png
        tap _buttonOK
        gone _sliderBuyIn
        wait 1
        sandbox last P_Buyin_REQ _byte_buyinTy=1 _long_buyinCurrency=600000 _long_curCurrency=125000000
        until Table_1/"6,000"

        tap _transformMenuButton
        tap _buttonAddChips
        expect _textAmountValue 4,000
        expect _textMinBuyIn Min 100
        expect _textAvailableBalance 1,244,000
        gone _textLeftTime 0
        wait 0.5
        shot shots/actions_add_chips.png
        tap _buttonCancel
        wait 1
        sandbox received P_Buyin_REQ 1

        sandbox refuse P_Buyin_REQ -1108 1
        tap _transformMenuButton
        tap _buttonAddChips
        tap _buttonOK
        until "*maximum*" 2
        until Table_1/"6,000" 0
        tap _transformMenuButton
        tap _buttonAddChips
        tap _buttonOK
        until Table_1/"10,000" 5
        sandbox table-state 401 stacks 0:1000000 3:800000
    )");
}

TEST_F(BuyingIn, GivesTheSeatUpWhenEitherTimeRunsOut) {
    driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:800000:Ann");
    const int slot = OpenTable(401);
    // In the first prompt the time to buy in runs out, in the second the rathole time does, while
    // 20 seconds to buy in remain. Both start at 8, so the same script fits: 5 seconds on, 3 are
    // left.
    for (const char* prompt : {"timeCount=8", "timeCount=20 ratholingChip=1200000 ratholingRemainTime=8"}) {
        TakeSeat(slot, 0);
        // Closes the prompt that taking the seat brought up, and forgets the requests so far, so
        // that the single request counted below is the one of type 91 that gives the seat up.
        ViewOf(slot)->GetTablePopupController()->ClosePopup(PopupType::BuyIn);
        driver.Run(QString("sandbox forget\n sandbox push P_Buyin_CMD min=200000 max=1000000 ") + prompt);
        driver.Run(R"(
            until "Time left : 00:00:08" 1
            pause 5
            until "Time left : 00:00:03" 0.5
            gone _sliderBuyIn 4.5
            until Seat_0/_goEmptyState 2
            sandbox received P_Buyin_REQ 1
            sandbox last P_Buyin_REQ _byte_buyinTy=91
        )");
    }
}

TEST_F(BuyingIn, TheServersPromptTakesThePlaceOfATopUp) {
    driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:800000:Ann");
    SitAt(401, 0, 500000);
    // The minimum tells the two prompts apart: 100 for a top-up, 2,000 for the server's.
    // Cancelling the first kind sends nothing, but cancelling the server's has to answer with type
    // 91.
    driver.Run(R"(
        tap _transformMenuButton
        tap _buttonAddChips
        expect _textMinBuyIn Min 100
        sandbox push P_Buyin_CMD min=200000 max=1000000 timeCount=30
        expect _textMinBuyIn Min 2,000
        tap _buttonCancel
        wait 0.5
        sandbox last P_Buyin_REQ _byte_buyinTy=91
    )");
}

TEST_F(BuyingIn, AClubsTableNeitherSpendsGoldNorGivesUpWhileTheClubIsUnknown) {
    driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:800000:Ann");
    // Sets the number on the table alone, so the prompt comes while nothing is known of club 7.
    Table(SitAt(401, 0, 500000))->clubNumber = 7;
    // A count of 0 rules out a purchase as well as type 91, which would give up the seat.
    driver.Run(R"(
        sandbox forget
        sandbox push P_Buyin_CMD min=200000 max=1000000 timeCount=30
        wait 1
        gone _sliderBuyIn 0
        sandbox received P_Buyin_REQ 0
    )");
    // Chips that come meanwhile show, but nobody is told to wait for a host whose club is not known yet.
    driver.Run(R"(
        sandbox push P_Buyin_RES _enum_buyinTy=1 _long_userChip=700000 isClubAuthorizedBuyin=1
        expect Seat_3/_textChips 7,000
        wait 0.5
        gone "Waiting for the host*" 0
    )");
}

// The balance that goes with a buy-in follows the money the table plays for, not whether it has a club.
TEST_F(BuyingIn, SendsTheBalanceOfTheTablesMoney) {
    driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:800000:Ann");
    Table(SitAt(401, 0, 500000))->moneyType = DataManager::MoneyType::Tournament;
    // The same request carries 125000000 at this table when it plays for its usual money; here the
    // balance has to be 0.
    driver.Run(R"(
        sandbox forget
        sandbox push P_Buyin_CMD min=200000 max=1000000 timeCount=30
        tap _buttonOK
        gone _sliderBuyIn
        wait 1
        sandbox last P_Buyin_REQ _byte_buyinTy=1 _long_curCurrency=0
    )");
}

// A language change writes the rathole notice again at once, not at the countdown's next tick.
TEST_F(BuyingIn, TheRatholeNoticeFollowsTheLanguage) {
    driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:800000:Ann");
    SitAt(401, 0, 500000);
    driver.Run(R"(
        sandbox push P_Buyin_CMD min=200000 max=1000000 ratholingChip=300000 ratholingRemainTime=300 timeCount=30
        expect _textRatholingTime "Time left : *"
        wait 0.2
    )");
    ASSERT_TRUE(Terms::SetLanguage("KO"));
    // One frame is much shorter than the countdown's second, so a notice that waited for the tick
    // would still be in English here.
    driver.Step();
    EXPECT_TRUE(driver.TextOf("_textRatholingTime").startsWith(Terms::Get("filter_title_timeleft")));
    // The language holds for the whole process, so later tests need it put back. The check above
    // is an EXPECT so that a mismatch still gets here.
    Terms::SetLanguage("EN");
}

// An open-face table has no blinds; its amounts go in whole stakes (the big blind set here is not used).
TEST_F(BuyingIn, AnOpenFaceTableStepsByItsStakeNotItsBigBlind) {
    driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:800000:Ann");
    const auto table = Table(SitAt(401, 0, 500000));
    // Halfway from 200000 to 1000000 is 600000, which is 20 stakes of 30000. Steps of 70000 reach
    // it neither from zero nor from the minimum, so using the big blind would show another amount.
    table->gameType = _e_game_limit::normal;
    table->bigBlind = 70000;
    table->stake = 30000;
    driver.Run(R"(
        sandbox push P_Buyin_CMD min=200000 max=1000000 timeCount=30
        tap _sliderBuyIn
        expect _textAmountValue 6,000
    )");
}

TEST_F(Actions, CallCheckAndFold) {
    Sit();
    // Ann checks her big blind after the call, checks the flop, and bets 300 on the turn. After
    // the flop she acts first, so the player's CHECK there answers her second one.
    Deal("check check bet:30000");
    driver.Expect("_actionControls", "FOLD CALL 50 RAISE");
    Act("CALL");
    ExpectSent(CO_BTN_CALL, 5000);
    driver.Expect("_actionControls", "FOLD CHECK BET", 20);
    Act("CHECK");
    ExpectSent(CO_BTN_CHECK, 0);
    driver.Expect("_actionControls", "FOLD CALL 300 RAISE", 20);
    driver.Run("wait 1\n shot shots/actions_row.png");

    // A refusal, here one that is only logged, leaves the turn open.
    driver.Run("sandbox refuse P_Select_REQ -1116 1");
    Act("FOLD");
    driver.Wait(1);
    Act("FOLD");
    ExpectSent(CO_BTN_FOLD, 0);
    // The player loses the blind of 5000 and the call of 5000. Ann gains those 10000, and her
    // uncalled 30000 come back to her.
    AwaitDealer("stacks", "0:490000 3:810000");
}

// Every offered bit takes the next slot in a fixed order. One without a label of its own keeps what its slot showed
// last, and a tap on it sends nothing.
TEST_F(Actions, EveryOfferedBitTakesASlot) {
    struct Case {
        uint32_t flags;
        QString row;
    };
    // The order of the cases matters, as each builds on the texts before it. In the second, the
    // small blind's bit takes slot one and keeps FOLD. In the third, the last slot keeps CALL 50.
    // In the fourth, ante and big blind keep CHECK and ALL-IN, fold and check follow, and the bet,
    // a fifth bit, does not show.
    const Case cases[] = {
        {CO_BTN_RAISE | CO_BTN_CALL | CO_BTN_FOLD, "FOLD CALL 50 RAISE"},
        {CO_BTN_CALL | CO_BTN_SMALL | CO_BTN_FOLD, "FOLD FOLD CALL 50"},
        {CO_BTN_CHECK | CO_BTN_ALLIN | CO_BTN_WAITFORBB, "CHECK ALL-IN CALL 50"},
        {CO_BTN_FOLD | CO_BTN_CHECK | CO_BTN_ANTE | CO_BTN_BIG | CO_BTN_BET, "CHECK ALL-IN FOLD CHECK"},
    };
    Sit();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.row.toStdString());
        driver.Run(QString("sandbox push P_Select_CMD _rSelect._int_btnFlags=%1 _rSelect._long_betChip=5000 "
                           "_rSelect._long_maxRaiseChip=500000")
                       .arg(test.flags));
        driver.Expect("_actionControls", test.row, 5);
    }
    // This ALL-IN is left over from the third case, on a slot that now stands for a bit without a
    // label.
    driver.Run("sandbox forget\n tap _actionControls/\"ALL-IN\"\n wait 0.5\n sandbox received P_Select_REQ 0");

    // What a tap sends: the call's amount, and for the all-ins the prompt's largest amount.
    const struct {
        uint32_t flags;
        const char* label;
        _e_select_flag action;
        int64_t chips;
    } taps[] = {
        {CO_BTN_CHECK | CO_BTN_BET, "CHECK", CO_BTN_CHECK, 0},
        {CO_BTN_FOLD | CO_BTN_CALL | CO_BTN_RAISE, "CALL", CO_BTN_CALL, 5000},
        {CO_BTN_FOLD | CO_BTN_CALL, "FOLD", CO_BTN_FOLD, 0},
        {CO_BTN_FOLD | CO_BTN_ALLIN, "ALL-IN", CO_BTN_ALLIN, 480000},
        {CO_BTN_FOLD | CO_BTN_ALLIN_RAISE, "ALL-IN", CO_BTN_ALLIN_RAISE, 480000},
    };
    for (const auto& [flags, label, action, chips] : taps) {
        SCOPED_TRACE(label);
        // The largest amount, 480000, differs from the stack of 500000, so that the check shows
        // which of the two an all-in sends.
        driver.Run(QString("sandbox push P_Select_CMD _long_userChip=500000 _rSelect._int_btnFlags=%1 "
                           "_rSelect._long_betChip=5000 _rSelect._long_maxRaiseChip=480000")
                       .arg(flags));
        driver.Run(QString("wait 0.5\n sandbox forget\n tap _actionControls/\"%1\"\n wait 0.5\n"
                           " sandbox last P_Select_REQ _uint_btnFlags=%2 _long_betChip=%3 _byte_betActionTy=1")
                       .arg(label)
                       .arg(action)
                       .arg(chips));
    }
}

TEST_F(Actions, EveryWayOfSizingSendsItsAmount) {
    Sit();
    Deal();
    Act("RAISE");
    // The amount is what goes in now, not the total: with the small blind of 50 already in, the
    // least raise, to 200, takes 150. Plus and minus step by the big blind.
    driver.Run(R"(
        expect _textBetAmount 150
        tap _buttonPlus
        expect _textBetAmount 250
        tap _buttonMinus
        expect _textBetAmount 150
        tap _goSizing/"3BB"
        expect _buttonConfirm RAISE 300
        shot shots/actions_sizing.png
        tap _buttonConfirm
    )");
    ExpectSent(CO_BTN_RAISE, 30000);

    // The player has put in 50 and 300, and Ann has matched it, so the pot is 700 and half of it
    // 350.
    Act("BET");
    driver.Run(R"(
        expect _textBetAmount 100
        tap _goSizing/"1/2"
        expect _textBetAmount 350
    )");
    // A mouse on the dial presses plus or minus once a drag, however far it goes at first.
    const QPointF dial = Probe::VisibleRect(driver.Until("_touchDial")).center();
    Probe::Press(dial);
    // To a finger these distances would be worth two and three steps. The mouse gets one, from 350
    // to 450.
    for (const double x : {30, 60}) {
        driver.Step();
        Probe::MovePointer(dial + QPointF(x, 0));
    }
    driver.Step();
    Probe::Release(dial + QPointF(60, 0));
    driver.Expect("_textBetAmount", "450");
    // A finger moves it by one step up to 25 pixels, two up to 50 and three beyond, as far as the drag had gone when
    // it was first seen; exactly 25 or 50 pixels make none. Each starts elsewhere, so that none is a double tap.
    const std::tuple<int, int, const char*> fingers[] = {
        {25, -20, "450"}, {30, 0, "650"}, {-51, 20, "350"}, {60, -20, "650"}, {-12, 0, "550"}};
    // The amounts follow on from each other: 25 pixels leave 450, 30 add two steps for 650, 51 to
    // the left take off three for 350, 60 add three for 650, and 12 to the left take off one for
    // 550.
    for (const auto& [distance, height, amount] : fingers) {
        TouchDrag(dial + QPointF(0, height), dial + QPointF(distance, height));
        driver.Expect("_textBetAmount", amount);
    }
    // A wheel that turns at one speed, a notch a frame, moves the bet once. Return confirms as it comes up.
    driver.Run(R"(
        wheel _goSizing -2
        expect _textBetAmount 450
        sandbox forget
    )");
    // Press and release are sent apart, so that the test can see that nothing goes out while the
    // key is still down.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&Stage::Window(), &press);
    driver.Run("wait 0.3\n sandbox received P_Select_REQ 0");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&Stage::Window(), &release);
    ExpectSent(CO_BTN_BET, 45000);

    Act("BET");
    // The 42 typed second is below the minimum of 100, so neither the button nor Return may send
    // it. The next digit makes it 425, which may go.
    driver.Run(R"(
        tap _buttonNumeric
        # The minimum is 100: a number may begin with it.
        tap _numericInputController/"1"
        tap _numericInputController/"0"
        tap _numericInputController/"0"
        tap _numericInputController/"5"
        expect _buttonConfirm BET 1,005
        tap _numpadClear
        tap _numericInputController/"4"
        tap _numericInputController/"2"
        sandbox forget
        poke _buttonConfirm
        key Return
        wait 0.5
        sandbox received P_Select_REQ 0
        shot shots/actions_keypad.png
        tap _numericInputController/"5"
        tap _buttonConfirm
    )");
    ExpectSent(CO_BTN_BET, 42500);

    // 3,775 are left: halfway is 1,887.5, and the minimum of 100 on top.
    Act("BET");
    // A press outside, here on the pot, closes the panel too. With it closed, Return sends
    // nothing, as the row is still there to be tapped. The keypad does not come back with the
    // panel.
    driver.Run(R"(
        # The back key closes the keypad, then the sizing panel, and only then opens the table's menu.
        tap _buttonNumeric
        until _numpadClear
        key Escape
        gone _numpadClear 1
        until _sliderBetting 0
        key Escape
        gone _sliderBetting 1
        until _actionControls/"BET" 0
        gone _buttonAddChips 0
        tap _actionControls/"BET"
        gone _numericInputController 0
        poke _textMainPot
        gone _goSizing 1
        key Return
        tap _actionControls/"BET"
        tap _sliderBetting
        tap _buttonConfirm
    )");
    ExpectSent(CO_BTN_BET, 190000);
}

// At a full table of nine, neither the sizing nor its keypad covers another seat's name and stack.
TEST_F(Actions, TheSizingAndItsKeypadLeaveEverySeatInSight) {
    // Sets the number by hand, because Sit would seat Ann alone.
    _table = "501";
    Tell("hold");
    Tell("opponents", "1:200000:Ann 2:200000:Bob 3:200000:Cy 4:200000:Dee 5:200000:Eve 6:200000:Flo 7:200000:Gus "
                      "8:200000:Hal");
    SitAt(501, 0, 500000);
    Deal();
    Act("RAISE");
    // Gives the numbers of the covered seats, so that a failure names them. Seat 0, the player's
    // own, is left out. Edges that merely touch do not count as covering.
    const auto coveredSeats = [&](const QString& panel) {
        const QRectF over = Probe::VisibleRect(driver.Until(panel));
        QStringList covered;
        for (int seat = 1; seat < 9; ++seat)
            if (Probe::VisibleRect(driver.Until(QString("Seat_%1/_playerStatusPanel").arg(seat))).intersects(over))
                covered << QString::number(seat);
        return covered.join(' ');
    };
    EXPECT_EQ(coveredSeats("_goSizing"), "");
    driver.Run("tap _buttonNumeric\n wait 0.5\n shot shots/actions_keypad_full_table.png");
    EXPECT_EQ(coveredSeats("_numericInputController/_panel"), "");
}

TEST_F(Actions, TheWholeStackGoesIn) {
    Sit();
    // Aces hold against kings on this board, so the player doubles to 1000000 and Ann keeps 300000
    // of her 800000. The small blind is already in, so the slider ends at 4,950, and the action
    // sent is still a raise, although the button reads ALL-IN.
    Tell("deck", "0:AsAh 3:KsKh board:2c7d9cJd3h");
    Deal();
    Act("RAISE");
    driver.Run("drag _sliderBetting 300,0\n expect _buttonConfirm ALL-IN 4,950");
    // All in has one look, here and in the row of actions below.
    EXPECT_EQ(driver.Until("_buttonConfirm").Get("tone").toString(), "purple");
    driver.Run("tap _buttonConfirm");
    ExpectSent(CO_BTN_RAISE, 495000);
    AwaitDealer("stacks", "0:1000000 3:300000");
    AwaitDealer("phase", "idle");

    // Ann needs more than the player's 10,000, so that calling her all-in takes the whole stack.
    // After the blind and the call, 9,900 of it are left.
    Tell("opponents", "3:2000000:Ann");
    Deal("allin");
    Act("CALL");
    driver.Expect("_actionControls", "FOLD ALL-IN", 20);
    driver.Shot("shots/actions_all_in.png");
    Act("ALL-IN");
    ExpectSent(CO_BTN_ALLIN, 990000);
}

TEST_F(Actions, OmahasMaximumIsThePot) {
    Sit(2301);
    Deal();
    Act("RAISE");
    // The drag that meant all-in at the other table stops at the pot here: calling 50 makes it
    // 200, and a raise by those 200 takes 250 in all. Min moves the amount away first, so that Max
    // has to bring it back.
    driver.Run("drag _sliderBetting 300,0\n expect _textBetAmount 250\n tap _goSizing/\"Min\"\n tap _goSizing/\"Max\"");
    driver.Run("shot shots/actions_omaha.png\n tap _buttonConfirm");
    ExpectSent(CO_BTN_RAISE, 25000);
}

TEST_F(Actions, TickedBoxesAnswerByThemselves) {
    // Ticks a box and waits for it to vanish, which marks the turn. From then on the row of
    // actions may not show for 15 frames, and exactly one request has to go out, marked as coming
    // from a box. A failed ASSERT leaves just this lambda, not the test.
    const auto answersAhead = [&](const QString& box, _e_select_flag action, int64_t chips) {
        SCOPED_TRACE(box.toStdString());
        driver.Run("tap " + box + "\n sandbox forget");
        driver.Shot("shots/actions_reserve.png");
        driver.Until([&] { return !driver.Sees(box); }, "the turn");
        for (int frame = 0; frame < 15; ++frame, driver.Step())
            ASSERT_FALSE(driver.Sees("_actionControls"));
        driver.Run("sandbox received P_Select_REQ 1");
        ExpectSent(action, chips, _e_bet_action::ReserveBtn);
    };
    Sit();
    // Ann checks her blind and the flop, bets 200 on the turn and goes all-in on the river. That
    // gives the boxes, in turn, a check to answer, a bet to meet and an all-in to fold to.
    Deal("check check bet:20000 allin");
    Act("CALL");
    driver.Tap("_toggleAllin"); // gives way to the next tick
    answersAhead("_toggleCheckFold", CO_BTN_CHECK, 0);

    // A check that meets a bet leaves the choice to the player.
    driver.Tap("_toggleCheck");
    Act("CALL");
    ExpectSent(CO_BTN_CALL, 20000);
    // An all-in cannot be raised, and is a bet all the same.
    answersAhead("_toggleCheckFold", CO_BTN_FOLD, 0);
    AwaitDealer("phase", "idle");

    Deal("check check");
    Act("CALL");
    answersAhead("_toggleFoldToAnyBet", CO_BTN_CHECK, 0);
    // The first hand cost 100 and 200, and this one 100 so far, which leaves 4,600 of the 5,000.
    // The earlier tick has to be gone by now, since fold to any bet comes before all-in and would
    // check again.
    answersAhead("_toggleAllin", CO_BTN_BET, 460000);
}

// The first ticked box in the order fold to any bet, check, check/fold, fold, all-in decides. A check that meets a bet
// unticks every box; a fold with nothing to fold to keeps its tick. Either way the player decides.
TEST_F(Actions, ATickedBoxAnswersAsTheSituationAllows) {
    const struct {
        QStringList boxes;
        uint32_t flags;
        // Zero for both means that there is nothing to fold to. The two _toggleFold cases differ
        // in the raise alone: with 100 the fold goes out, with 0 it does not.
        int64_t bet, raise;
        uint32_t action; // none when the row is shown instead
        // An all-in that the prompt offers as such goes out with 0. One made from a raise, a bet
        // or a call carries the prompt's largest amount, 5000.
        int64_t chips;
        bool isStillTicked = false;
    } cases[] = {
        {{"_toggleFoldToAnyBet", "_toggleAllin"}, CO_BTN_CHECK | CO_BTN_BET, 0, 0, CO_BTN_CHECK, 0},
        {{"_toggleFoldToAnyBet"}, CO_BTN_FOLD | CO_BTN_CALL, 100, 0, CO_BTN_FOLD, 0},
        {{"_toggleCheck"}, CO_BTN_FOLD | CO_BTN_CALL | CO_BTN_RAISE, 100, 200, 0, 0},
        {{"_toggleCheck"}, CO_BTN_CHECK | CO_BTN_BET, 0, 100, CO_BTN_CHECK, 0},
        // An all-in that cannot be raised is a bet all the same.
        {{"_toggleCheck"}, CO_BTN_FOLD | CO_BTN_CALL, 100, 0, 0, 0},
        {{"_toggleCheckFold"}, CO_BTN_FOLD | CO_BTN_CALL | CO_BTN_RAISE, 100, 200, CO_BTN_FOLD, 0},
        {{"_toggleCheckFold"}, CO_BTN_CHECK | CO_BTN_BET, 0, 0, CO_BTN_CHECK, 0},
        {{"_toggleFold"}, CO_BTN_CHECK | CO_BTN_BET, 0, 100, CO_BTN_FOLD, 0},
        {{"_toggleFold"}, CO_BTN_CHECK | CO_BTN_BET, 0, 0, 0, 0, true},
        {{"_toggleAllin"}, CO_BTN_FOLD | CO_BTN_CALL | CO_BTN_ALLIN, 100, 0, CO_BTN_ALLIN, 0},
        {{"_toggleAllin"}, CO_BTN_FOLD | CO_BTN_ALLIN_RAISE, 100, 0, CO_BTN_ALLIN_RAISE, 0},
        {{"_toggleAllin"}, CO_BTN_FOLD | CO_BTN_CALL | CO_BTN_RAISE, 100, 200, CO_BTN_RAISE, 5000},
        {{"_toggleAllin"}, CO_BTN_CHECK | CO_BTN_BET, 0, 0, CO_BTN_BET, 5000},
        {{"_toggleAllin"}, CO_BTN_FOLD | CO_BTN_CALL, 100, 0, CO_BTN_BET, 5000},
    };
    Sit();
    for (const auto& test : cases) {
        SCOPED_TRACE(QString("%1 at %2").arg(test.boxes.join(' ')).arg(test.flags).toStdString());
        driver.Run("sandbox push P_Select_Reserve_INFO revBtnFlags=2 isShow=true");
        for (const QString& box : test.boxes)
            driver.Tap(box);
        driver.Run(
            QString("sandbox forget\n sandbox push P_Select_CMD _rSelect._int_btnFlags=%1 _rSelect._long_betChip=%2 "
                    "_rSelect._long_raiseChip=%3 _rSelect._long_maxRaiseChip=5000\n wait 0.5")
                .arg(test.flags)
                .arg(test.bet)
                .arg(test.raise));
        if (test.action)
            driver.Run(QString("sandbox last P_Select_REQ _uint_btnFlags=%1 _long_betChip=%2 _byte_betActionTy=2")
                           .arg(test.action)
                           .arg(test.chips));
        else
            driver.Run("sandbox received P_Select_REQ 0\n until _actionControls 0");
        // The boxes are hidden during the turn, so they are offered again to read their ticks.
        driver.Run("sandbox push P_Select_Reserve_INFO revBtnFlags=2 isShow=true");
        for (const QString& box : test.boxes)
            EXPECT_EQ(driver.Until(box).Get("checked").toBool(), test.isStillTicked) << box.toStdString();
        // A tick left on would decide the next case as well.
        if (test.isStillTicked)
            for (const QString& box : test.boxes)
                driver.Tap(box);
    }
}

TEST_F(Actions, ARefusedAnswerFromABoxGivesTheTurnBack) {
    Sit();
    Deal();
    Act("CALL");
    // The refusal is arranged before Ann's check brings the turn, because the box then answers by
    // itself. The row has to appear afterwards, or the player could not act at all.
    driver.Run(R"(
        tap _toggleCheck
        sandbox refuse P_Select_REQ -1126 1
        expect _actionControls FOLD CHECK BET
    )");
}

TEST_F(Actions, ATickDoesNotAnswerTheNextHandWhenPlaybackLags) {
    Sit();
    driver.Run("sandbox push P_Select_Reserve_INFO revBtnFlags=2 isShow=true\n tap _toggleAllin\n sandbox forget");
    // The new street's pause holds the new hand's reset back until after its prompt.
    for (const uint32_t state : {CO_STATE_BET_LAST, CO_STATE_START_TIME})
        driver.Run(QString("sandbox push P_Table_State_INFO _uint_tableState=%1").arg(state));
    // This prompt meets the old tick still set. Honouring it would send an all-in of 5,000 in a
    // hand the player has not seen, so no request may go out and the row has to show.
    driver.Run(QString("sandbox push P_Select_CMD _rSelect._int_btnFlags=%1 _rSelect._long_maxRaiseChip=500000")
                   .arg(CO_BTN_CHECK | CO_BTN_BET));
    driver.Run("wait 2\n sandbox received P_Select_REQ 0\n expect _actionControls CHECK BET");
}

TEST_F(Actions, ATickedBoxStaysInSightWhenItsOfferEnds) {
    Sit();
    // The second tap finds the box half a second after its offer ended, and takes the tick off.
    // With no tick to keep it, the next end of the offer hides it.
    driver.Run(R"(
        sandbox push P_Select_Reserve_INFO revBtnFlags=2 isShow=true
        tap _toggleFoldToAnyBet
        sandbox push P_Select_Reserve_INFO revBtnFlags=2 isShow=false
        wait 0.5
        tap _toggleFoldToAnyBet
        sandbox push P_Select_Reserve_INFO revBtnFlags=2 isShow=false
        gone _toggleFoldToAnyBet 1
    )");
}

// The flags decide the text and whether the box shows: 1 reads FOLD, 3 reads FOLD TO ANY BET, and
// 0 takes the box away even though isShow is true.
TEST_F(Actions, TheServersBoxReadsAsItIsOffered) {
    Sit();
    // Offered as a plain fold, it stands beside the player's own.
    driver.Run(R"(
        sandbox push P_Select_Reserve_INFO revBtnFlags=1 isShow=true
        expect _toggleFoldToAnyBet FOLD
        until _toggleFold 0
        sandbox push P_Select_Reserve_INFO revBtnFlags=3 isShow=true
        expect _toggleFoldToAnyBet FOLD TO ANY BET
        until _toggleFold 0
        sandbox push P_Select_Reserve_INFO revBtnFlags=0 isShow=true
        gone _toggleFoldToAnyBet 1

        # Sitting out hides the player's own boxes, and an offer brings none back; coming back shows them all.
        tap _buttonSitout
        until _buttonComeback 2
        sandbox push P_Select_Reserve_INFO revBtnFlags=1 isShow=true
        until _toggleFoldToAnyBet 1
        gone _toggleFold 0
        gone _toggleCheck 0
        tap _buttonComeback
        gone _buttonComeback 2
        until _toggleCheck 0
        until _toggleFold 0
    )");
}

TEST_F(Actions, AStackShortOfAFullRaiseStillGoesIn) {
    Sit();
    // The stack of 150.5 covers the call of 100 but not the least raise of 200. The sizing then
    // offers the exact stack, not rounded to a step, and sends it as a raise.
    driver.Run(QString("sandbox push P_Select_CMD _long_userChip=15050 _rSelect._int_btnFlags=%1 "
                       "_rSelect._long_betChip=10000 _rSelect._long_raiseChip=20000 _rSelect._long_maxRaiseChip=15050")
                   .arg(CO_BTN_FOLD | CO_BTN_CALL | CO_BTN_RAISE));
    Act("RAISE");
    driver.Run("expect _buttonConfirm ALL-IN 150.5\n tap _buttonConfirm\n wait 0.5");
    driver.Run(QString("sandbox last P_Select_REQ _uint_btnFlags=%1 _long_betChip=15050").arg(CO_BTN_RAISE));
}

TEST_F(Actions, TheTimerWarnsAndTimesOutOnce) {
    const auto isWarning = [] { return SoundManager::Instance().Source(SoundManager::Channel::Loop, 0)->IsPlaying(); };
    Sit();
    Deal();
    driver.Wait(5);
    EXPECT_FALSE(isWarning());
    driver.Wait(8);
    EXPECT_TRUE(isWarning());
    Act("RAISE");
    // The sizing is open when time runs out, so it has to close along with the row. The further 25
    // seconds leave room for a second timeout request, which must not come.
    driver.Run(R"(
        until _buttonComeback 15
        gone _actionControls 0
        gone _goSizing 0
        wait 25
        sandbox received P_Timeout_REQ 1
        sandbox received P_Select_REQ 0
    )");
    EXPECT_FALSE(isWarning());
}

TEST_F(Actions, SittingOutWaitsForTheEndOfTheHand) {
    Sit();
    Deal("fold");
    Act("RAISE");
    // Ann folds to the raise, so the player sits out while the offer to show cards is still open.
    // No seat request may go out until the hand has ended.
    driver.Run(R"(
        tap _buttonConfirm
        sandbox forget
        tap _buttonSitout
        tap "Don't Show"
        gone _actionControls 0
        until _buttonShowCard 0
        sandbox received P_Seat_REQ 0
        until _buttonComeback
        sandbox table-state 401 out 0
        shot shots/actions_sitting_out.png
        tap _buttonComeback
        gone _buttonComeback 2

        # Between hands it takes effect at once.
        tap _buttonSitout
        until _buttonComeback 2
        tap _buttonComeback
        gone _buttonComeback 2
    )");
    // Sitting out hid the boxes for answering ahead; a hand after the comeback has to show them
    // again.
    Deal();
    Act("CALL");
    driver.Until("_toggleCheckFold", 5);
}

TEST_F(Actions, ANewcomerMayWaitForTheBigBlind) {
    // The table is not held and deals by itself, so that the player sits down at a game under way.
    // Sit and Deal are not used, as they would set up the heads-up game.
    driver.Run("sandbox table-opponents 401 1:800000 2:800000 4:800000\n sandbox table-deal 401");
    const int slot = OpenTable(401);
    driver.Wait(5);
    TakeSeat(slot, 0);
    BuyIn(slot, 500000);
    driver.Run(R"(
        tap _buttonWaitForBB
        wait 0.5
        shot shots/actions_wait_for_bb.png
        sandbox last P_Change_User_Option_REQ _changeTy=1 _flag=true
        tap _buttonWaitForBB
        wait 0.5
        sandbox last P_Change_User_Option_REQ _changeTy=1 _flag=false
        until _actionControls 120
        gone _buttonWaitForBB 0
    )");
}

TEST_F(Actions, ATableThatWaitsComesToTheFrontOnceThePlayerHasActed) {
    Sit(401);
    Sit(2301);
    // The second Sit left the helpers at table 2301. Slots go by the order of opening, so 401 is
    // view 1 and 2301 is view 2.
    _table = "401";
    Deal();
    driver.Until([] { return ViewOf(1)->IsShow(); }, "the first table");
    driver.Run("sandbox table-button 2301 0\n sandbox table-deal 2301 1");
    driver.Until([] { return ViewOf(2)->IsAction(); }, "the turn at the second table");
    // Two seconds with both turns open show that the second table does not push itself in front
    // while the first still waits for the player.
    driver.Wait(2);
    EXPECT_TRUE(ViewOf(1)->IsShow());
    Act("FOLD");
    driver.Until([] { return ViewOf(2)->IsShow(); }, "the second table", 2);
}

TEST_F(Actions, AnUncalledWinnerMayShowCardsAndHuntTheRabbit) {
    Sit();
    // The script has Ann check twice and then fold to the bet on the flop. The hand ends uncalled
    // with 2d and 3d undealt, which leaves something for the rabbit hunt.
    Tell("deck", "0:AcKc 3:7s2h board:QcJcTc2d3d");
    Deal("check check fold");
    Act("CALL");
    Act("BET");
    driver.Run(R"(
        tap _buttonConfirm
        until _buttonShowCard
        until _buttonRabbitHunting
        shot shots/actions_show_cards.png
    )");
    Table(1)->GetMySeatInfo()->holeCards.emplace_back(); // a back is not a card to show
    // The list holds the two faces, Ac as 0 and Kc as 12, and nothing for the added back. The
    // second tap on the button must not send them again, so the count stays at 1.
    driver.Run(R"(
        tap _buttonShowCard
        sandbox received P_Show_PCard_Open_REQ 1
        sandbox last P_Show_PCard_Open_REQ _openCardValList=[0,12]
        expect _actionControls "Don't Show"
        tap _buttonShowCard
        wait 0.5
        sandbox received P_Show_PCard_Open_REQ 1
        tap _buttonRabbitHunting
        wait 0.5
        tap _buttonRabbitHunting
        shot shots/actions_rabbit_hunt.png
    )");
}

TEST_F(Actions, PresetsEditedInTheSettingsSizeTheNextBet) {
    Sit();
    driver.Run(R"(
        tap _transformMenuButton
        tap _buttonSettings
        tap _tabBetting
    )");
    // Saving is possible while the choices differ from the stored ones, not once anything was
    // touched: going to Option_3 allows it, and going back to Option_2 takes it away.
    const auto canSave = [&] { return driver.Until("_buttonSave").As<Button>().IsInteractable(); };
    EXPECT_FALSE(canSave());
    driver.Run("tap _preFlopComboBox[1]\n tap Option_3");
    EXPECT_TRUE(canSave());
    driver.Run("tap _preFlopComboBox[1]\n tap Option_2");
    EXPECT_FALSE(canSave());
    driver.Run(R"(
        tap _betSizeSmallBlindToggle
        tap _postFlopComboBox[0]
        tap Option_5
        shot shots/actions_settings.png
        tap _goPreFlopTextField
        shot shots/actions_settings_keypad.png
        tap _bettingSetInputControls/"2"
        tap _goDotButton
        tap _bettingSetInputControls/"5"
        tap _bettingSetInputControls/_buttonConfirm
        tap _buttonSave
        wait 1
        sandbox last P_Setting_Change_REQ settingData.bet_pre_flop_3rd=BigBlind:2.5 settingData.bet_post_flop_1st=PercentOfPot:50
    )");
    Deal();
    Act("RAISE");
    // The new preset gives 250. Plus now adds the small blind of 50, as chosen in the settings, so
    // 300 go out; a step of the big blind would have made it 350.
    driver.Run("tap _goSizing/\"2.5BB\"\n tap _buttonPlus\n tap _buttonConfirm");
    ExpectSent(CO_BTN_RAISE, 30000);
    // Opened again, the settings make their betting tab when it is chosen, and it shows what was saved.
    driver.Run(R"(
        tap _transformMenuButton
        tap _buttonSettings
        tap _tabBetting
        expect _goPreFlopTextField 2.5
        expect _goPostFlopTextField 50
    )");
}
