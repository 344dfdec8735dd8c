/*
 * Drives the shared widgets and input popups as a player would, with taps, keys and waits on a
 * bare stage, and checks both what they show and what they report through callbacks. Each test
 * starts a new driver and a new copy of the Widgets page, so no widget state carries over. Popups
 * are opened through PopupManager instead of being found on the page.
 */
#include "boot/GameConfig.h"
#include "engine/Stage.h"
#include "framework/PopupManager.h"
#include "framework/widgets/AnimationController.h"
#include "framework/widgets/AreaMarqueeText.h"
#include "framework/widgets/ComboBox.h"
#include "framework/widgets/NumericInputController.h"
#include "framework/widgets/PlayerPortrait.h"
#include "sandbox/Sandbox.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

class Widgets : public testing::Test {
protected:
    void SetUp() override {
        driver.Start();
        page = Instantiate("Widgets");
    }

    // The behaviour found is dereferenced unchecked, so the name must belong to a part of the page
    // that carries a T.
    template <class T>
    T& Part(const char* name) {
        return *page.Find(name).GetBehaviour<T>();
    }

    Driver driver{{.bare = true}};
    // Declared after the driver, so it is destroyed before it.
    Node page;
};

} // namespace

TEST_F(Widgets, KeypadHoldsItsLimits) {
    struct Case {
        int64_t minimum, maximum;
        // Here < stands for delete, c for clear, and other characters for the digit keys.
        const char* keys;
        // In hundredths, as Gold is: the key 5 gives 500.
        int64_t amount;
        // Null skips the check of the displayed text.
        const char* shown;
    };
    // Only the suggested minimum gives way to a digit, not the same amount typed; the maximum shown in place of too
    // long a number enables the confirm.
    const Case cases[] = {
        {2000, 50000, "5", 500, "5"},          {2000, 50000, "50", 5000, "50"},
        {2000, 50000, "5001", 50000, "500"},   {2000, 50000, "0", 20000, "200"},
        {2000, 50000, "7<<", 0, "0"},          {2000, 50000, "7c", 2000, "20"},
        {2025, 50075, "<", 2020, "20.2"},      {2025, 50075, "<<", 2000, "20"},
        {2025, 50075, "999", 50075, "500.75"}, {100, INT64_MAX, "99999999999999999999", INT64_MAX, nullptr},
        {2000, 50000, "205", 20500, "205"},    {2000, 50000, "200", 20000, "200"},
        {2000, 2500, "39", 2500, "25"},
    };
    auto& keypad = Part<NumericInputController>("keypad");
    keypad.Show(true);
    int64_t amount = -1;
    bool disabled = false;
    // Each case opens on its minimum. With 2000 the display starts at 20: a 5 replaces it, but a 0
    // is appended and makes 200. Typing 205 passes through 20 as well, yet the 5 is appended
    // because that 20 was typed. For 5001, 500 is exactly the maximum and the last digit would
    // exceed it, so the maximum stays. The twenty nines would overflow 64 bits and must end at
    // INT64_MAX.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        keypad.SetMinMax(
            DataManager::MoneyType::Gold, c.minimum, c.maximum, c.maximum, [&](int64_t typed) { amount = typed; },
            [&](bool disable) { disabled = disable; });
        for (const QChar key : QString(c.keys))
            driver.Tap(key == '<'   ? "_numpadDelete"
                       : key == 'c' ? "_numpadClear"
                                    : "_numpadDigit/\"" + QString(key) + '"');
        EXPECT_EQ(amount, c.amount);
        // The confirm is blocked only below the minimum; too large an amount has already been cut
        // to the maximum.
        EXPECT_EQ(disabled, c.amount < c.minimum);
        if (c.shown)
            driver.Expect("_inputText", c.shown);
    }

    // For this type the one digit left survives a delete. At 3, below the minimum of 20, a tap at
    // this point leaves the keypad open; after the 0 makes it 30, the same tap closes it. The
    // amount callback is left empty on purpose of the call, so the keypad has to cope without one.
    keypad.SetMinMax(DataManager::MoneyType::Tournament, 20, 1000, 1000, {}, [](bool) {});
    driver.Run("tap _numpadDigit/\"3\"\n tap _numpadDelete\n expect _inputText 3");
    driver.TapAt({600, 400});
    EXPECT_TRUE(keypad.IsShow());
    driver.Run("tap _numpadDigit/\"0\"\n shot shots/keypad.png");
    driver.TapAt({600, 400});
    driver.Gone("keypad");
}

TEST_F(Widgets, ComboBoxRowsKeepTheirOwnDirection) {
    auto& combo = Part<ComboBox>("combo");
    int picks = 0;
    combo.OnChangeValue(&combo, [&] { ++picks; });
    // Row 0 is already the current one, so tapping it flips its direction instead of choosing it.
    driver.Run("tap combo\n tap Option_0");
    EXPECT_EQ(combo.GetSortOrder(), SortOrder::DescendingPower);
    driver.Run("tap combo\n shot shots/combo_box.png\n tap Option_1\n expect combo Total");
    EXPECT_EQ(combo.GetSortOrder(), SortOrder::AscendingOrder) << "the row picked brings its own direction";
    driver.Run("tap combo\n tap Option_0");
    EXPECT_EQ(combo.GetSortOrder(), SortOrder::DescendingPower) << "the first row kept the direction it was flipped to";
    driver.Run("tap combo\n tap Option_1\n tap combo\n tap Option_1");
    EXPECT_EQ(combo.GetSortOrder(), SortOrder::DescendingPower) << "picked with its own direction, then flipped";
    combo.SetItem({"common_min", "2.5"});
    driver.Expect("combo", "Min");
    // One report for each of the five row taps; replacing the items reports nothing.
    EXPECT_EQ(picks, 5);
}

TEST_F(Widgets, MarqueeScrollsOnlyWhatIsTooWide) {
    auto& marquee = Part<AreaMarqueeText>("marquee");
    marquee.SetText("Short");
    driver.Wait(2);
    EXPECT_EQ(marquee.textTarget.Offset(), QPointF());
    marquee.SetText("The Sunday Main Event with a very long name");
    driver.Wait(3.7);
    // The area is 200 wide, so the scroll ends when the right edge of the text meets the right
    // edge of the area: a text 320 wide would stop at -120. Half a second later it is back at the
    // start.
    EXPECT_DOUBLE_EQ(marquee.textTarget.Offset().x(), 200 - marquee.textTarget.PreferredWidth());
    driver.Wait(0.5);
    EXPECT_EQ(marquee.textTarget.Offset(), QPointF());
}

TEST_F(Widgets, AClipReportsItsEndOnce) {
    auto& clips = Part<AnimationController>("clipped");
    int ends = 0;
    // A clip that does not exist reports its end at once, so a caller waiting for it is not left
    // hanging.
    clips.PlayForward("absent", [&] { ++ends; });
    EXPECT_EQ(ends, 1);
    clips.PlayForward("fade", [&] { ++ends; });
    driver.Wait(0.5);
    // Stopping halfway shows the clip's final state, alpha 0, rather than the alpha it had
    // reached.
    clips.Stop();
    EXPECT_EQ(clips.Root().Alpha(), 0);
    clips.PlayReverse("fade", [&] { ++ends; });
    driver.Wait(0.5);
    EXPECT_NEAR(clips.Root().Alpha(), 0.5, 0.05);
    driver.Wait(1);
    clips.Reset();
    EXPECT_EQ(clips.Root().Alpha(), 1);
    // One end each for the absent clip, the forward play that was stopped and the reverse play;
    // Reset restores the alpha without adding another.
    EXPECT_EQ(ends, 3);
}

TEST_F(Widgets, APortraitDownloadsOnlyOnScreen) {
    auto& portrait = Part<PlayerPortrait>("portrait");
    // A handle to the live image, not a snapshot: its sprite follows each SetAvatar below.
    const Image image = portrait.Root();
    portrait.SetAvatar("avata_03.png");
    EXPECT_EQ(image.Sprite(), "avata_03");
    // An unknown built-in name clears the sprite, so the previous avatar does not stay on show.
    portrait.SetAvatar("avata_099.png");
    EXPECT_EQ(image.Sprite(), "");

    GameConfig::userimage_url = driver.Sandbox().BaseUrl().toString() + "/cdn1/user/";
    driver.Allow("*unhandled web request*/7_1.jpg");
    // Hidden before the avatar is set, so the request must wait; showing the page then sends
    // exactly one.
    page.SetActive(false);
    portrait.SetAvatar("7_1.jpg");
    driver.Run("wait 1\n sandbox received */7_1.jpg 0");
    page.SetActive(true);
    driver.Run("wait 1\n sandbox received */7_1.jpg 1");
}

TEST_F(Widgets, InputPopupsAnswerOnlyWithAcceptableText) {
    QStringList answers;
    const auto record = [&](const QString& text) { answers += text; };
    PopupManager::Instance().ShowInputDescriptionPopup(
        "Coupon", "Enter the code on your coupon.", "", "Code", "", record, InputContentType::Standard,
        InputEnableCondition::Length | InputEnableCondition::SpecialCharacter, 4);
    // The text abc is shorter than 4 and ab-cd has a special character, so neither is answered.
    // The second Return after abcd must not answer again while the popup closes. No label was
    // passed as Confirm, so that is the popup's default.
    driver.Run(R"(
        expect _buttonConfirm Confirm
        type _input abc
        poke _buttonConfirm
        type _input ab-cd
        key Return
        shot shots/input_description.png
        type _input abcd
        key Return
        key Return
        gone _input)");
    // This popup has no conditions, so an empty text is a valid answer.
    PopupManager::Instance().ShowInputPopup("Memo", "Write a memo", "Save", record);
    driver.Run("tap \"Save\"\n gone _input");
    EXPECT_EQ(answers, QStringList({"abcd", ""}));
}

TEST_F(Widgets, CalendarReturnsTheTappedDayWithinThirtyDays) {
    QDate chosen;
    PopupManager::Instance().ShowCalendarPopup([&](const QDateTime& day) { chosen = day.date(); },
                                               QDate(2026, 1, 1).startOfDay(), "Choose the last day.");
    // February 2026 has no 29th, and its 1st is 31 days after 1 January, one too many. The limit
    // also counts backwards: 2 December 2025 is exactly 30 days before and is accepted.
    driver.Run(R"(
        expect _textMonth 3
        tap _buttonMonthPrev
        gone _toggleDay/"29" 0
        tap _toggleDay/"1"
        expect _textMsg Choose a range of at most 30 days.
        wait 0.5
        shot shots/calendar.png
        tap _buttonMonthPrev
        tap _buttonMonthPrev
        expect _textYear 2025
        tap _toggleDay/"2"
        gone _textYear)");
    EXPECT_EQ(chosen, QDate(2025, 12, 2));
}

TEST_F(Widgets, TimePickerTakesTheStartMinuteAndCrossesTheYear) {
    QDateTime chosen;
    const auto open = [&](QTime start) {
        PopupManager::Instance().ShowTimeSelectPopup([&](const QDateTime& time) { chosen = time; },
                                                     {QDate(2026, 12, 31), start},
                                                     TimeSelectPopupType::SetTournamentStartTime);
    };
    // The start is compared by the minute: 20:01 is accepted although the start has 30 seconds
    // more, and the result carries no seconds.
    open({20, 1, 30});
    driver.Run(R"(
        tap _wheelHour/"20"
        until _goInvalidTime
        wait 1
        shot shots/time_picker.png
        tap _wheelMinute/"01"
        gone _goInvalidTime
        tap _buttonConfirm
        gone _wheelHour)");
    EXPECT_EQ(chosen, QDateTime({2026, 12, 31}, {20, 1}));

    // Late in the evening the wheels open on the next hour of the same day, before the start: no marker yet, and
    // the confirm does nothing until the player moves to the next day.
    driver.Wait(1);
    open({23, 40});
    driver.Tap("_buttonConfirm");
    driver.Wait(1);
    EXPECT_EQ(chosen, QDateTime({2026, 12, 31}, {20, 1}));
    // The day label shows no year, so the result below proves that 01/01 after 31 December falls
    // in 2027.
    driver.Run(R"(
        gone _goInvalidTime 0
        tap _wheelDay/"01/01*"
        gone _goInvalidTime
        tap _buttonConfirm
        gone _wheelHour)");
    EXPECT_EQ(chosen, QDateTime({2027, 1, 1}, {0, 0}));
}
