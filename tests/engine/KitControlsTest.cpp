/*
 * Drives the kit's controls with simulated pointer, wheel and keys from Probe, and checks what
 * they report, hold and show. The first tests count drawn frames, to prove that a still window
 * costs no drawing. Most of the later ones let handlers add words to a shared list and compare it
 * as one line of text, so the order of reports is checked along with their content. The picture
 * tests photograph the window and read its pixels.
 */
#include "KitTest.h"

#include "engine/Clock.h"
#include "engine/services/Paths.h"
#include "engine/services/Terms.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QSGTextureProvider>
#include <QThread>

namespace {

// Opens the KitControls page afresh for each test; the names given to Part refer to controls on
// it.
class KitControls : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        Open("KitControls");
    }

    // Reading also empties the list, so each expectation covers just what happened since the one
    // before, and an empty text means that nothing was reported.
    std::string Events() { return std::exchange(events, {}).join(' ').toStdString(); }

    QStringList events;
};

TEST_F(KitTest, TheGalleryOpensWithoutWarnings) {
    for (const char* page : {"GalleryControls", "GalleryLists", "GalleryDialog", "GallerySheet"}) {
        Open(page);
        EXPECT_TRUE(root) << page;
        Probe::Draw();
    }
}

// Each frame is one step followed by about 10 ms of real time in which events are handled, as a
// requested drawing may arrive as an event after the step. Thirty frames thus take some 300 ms.
void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Application::Step();
        for (const QDeadlineTimer deadline(10); !deadline.hasExpired(); QThread::usleep(500))
            QCoreApplication::processEvents();
    }
}

// Under load a request to draw can take a while to come round.
bool DrawnSince(int frames) {
    // Gives up after 200 frames, about two seconds, and returns as soon as a drawing is counted.
    for (int tries = 0; tries < 200 && Probe::FramesDrawn() == frames; ++tries)
        RunFrames(1);
    return Probe::FramesDrawn() > frames;
}

// Frames run on, but the window is drawn only when something in it has changed.
TEST_F(KitTest, AStillWindowDrawsNothing) {
    Probe::DrawOnChange();
    const int before = Probe::FramesDrawn();
    Open("GalleryDialog");
    ASSERT_TRUE(DrawnSince(before));
    // Lets whatever the opening set going come to rest before the count is taken; the same stretch
    // again must then add nothing.
    RunFrames(30);
    const int drawn = Probe::FramesDrawn();
    RunFrames(30);
    EXPECT_EQ(Probe::FramesDrawn(), drawn);

    // Shows that the count stood still because nothing changed, not because drawing had stopped
    // altogether.
    root.SetAlpha(0.5);
    EXPECT_TRUE(DrawnSince(drawn));
}

// On the system's clock a frame that changed something draws before it ends, and nothing is left to draw it again a
// moment later: a still program wakes once for each change, not twice.
TEST_F(KitTest, OnTheSystemsClockAFrameDrawsWhatChangedAtItsEnd) {
    Probe::DrawOnChange();
    const int before = Probe::FramesDrawn();
    Open("GalleryDialog");
    ASSERT_TRUE(DrawnSince(before));
    RunFrames(5);
    Clock::UseReal();
    // Handles events without a single step, so a drawing counted during this time was left over
    // from an earlier frame.
    const auto settle = [] {
        for (const QDeadlineTimer deadline(60); !deadline.hasExpired(); QThread::usleep(500))
            QCoreApplication::processEvents();
    };
    settle();

    const int drawn = Probe::FramesDrawn();
    Application::Step();
    EXPECT_EQ(Probe::FramesDrawn(), drawn) << "a frame that changes nothing draws nothing";
    root.SetAlpha(0.5);
    Application::Step();
    // No events are handled between the step and this count, so the drawing must have happened
    // inside the step.
    EXPECT_EQ(Probe::FramesDrawn(), drawn + 1) << "drawn within the frame";
    settle();
    EXPECT_EQ(Probe::FramesDrawn(), drawn + 1) << "and not again";

    // What a frame's own steps change is drawn at its end as well.
    Invoke("fade", 0, [this] { root.SetAlpha(0.8); });
    // With a delay of zero the call falls due in this step, which must both run it and draw its
    // result.
    Application::Step();
    EXPECT_EQ(Probe::FramesDrawn(), drawn + 2);
    EXPECT_EQ(root.Alpha(), 0.8);
}

// Within a part that is not drawn, such as a table behind another, nothing that moves, appears or goes draws the
// window. Hiding the part draws, and so does showing it again, with what changed meanwhile.
TEST_F(KitTest, ChangesWithinAnUndrawnPartDrawNothing) {
    Probe::DrawOnChange();
    Open("Family");
    const Node part = Part("_child");
    const Node inner = part.Find("_spot");
    ASSERT_TRUE(inner);
    RunFrames(5);
    int drawn = Probe::FramesDrawn();
    part.SetDrawn(false);
    ASSERT_TRUE(DrawnSince(drawn));

    // The drawing that hides the part has to be over before the new count is taken, or it would be
    // blamed on the changes below.
    RunFrames(5);
    drawn = Probe::FramesDrawn();
    inner.SetPosition({40, 40});
    RunFrames(10);
    inner.SetActive(false);
    RunFrames(10);
    inner.SetActive(true);
    RunFrames(30);
    EXPECT_EQ(Probe::FramesDrawn(), drawn);

    part.SetDrawn(true);
    EXPECT_TRUE(DrawnSince(drawn));
    RunFrames(5);
    drawn = Probe::FramesDrawn();
    // The same change drew nothing while the part was hidden, so the silence above came from the
    // hiding and not from the change being too small to draw.
    inner.SetActive(false);
    EXPECT_TRUE(DrawnSince(drawn));
}

TEST_F(KitControls, DisabledButtonsAndBlockersSwallowThePointer) {
    const auto button = Part<Button>("button");
    button.OnClick(this, [this] { events << "button"; });
    Part<TouchArea>("under").OnDown(this, [this] { events << "under"; });
    Part<TouchArea>("under").OnWheel(this, [this](double notches) { events << QString::number(notches); });

    // The tap stops at the button and the area under it hears nothing of it, while the wheel does
    // reach that area.
    Tap(button);
    Probe::Wheel({650, 1200}, 2);
    EXPECT_EQ(Events(), "button 2");

    button.SetDisable(true);
    // A disabled button still takes the tap: it neither reports it nor lets it fall through to the
    // area below.
    Tap(button);
    EXPECT_EQ(Events(), "");

    button.SetDisable(false);
    Part("blocker").SetActive(true);
    Tap(button);
    Probe::Wheel({650, 1200}, 2);
    EXPECT_EQ(Events(), "");
}

TEST_F(KitControls, AGroupKeepsOneToggleOnAndReportsEachChangeAtOnce) {
    const auto group = Part<ToggleGroup>("group");
    for (const QString name : {"first", "second"})
        Part<Toggle>(name).OnChanged(this, [this, name](bool on) { events << name + (on ? "+" : "-"); });
    group.OnChanged(this, [this](int index) { events << QString::number(index); });
    EXPECT_EQ(group.Selected(), 0);

    Tap(Part("second"));
    // The old toggle goes off first, then the group reports its new index, then the new toggle
    // goes on. A handler of the group therefore runs between the two.
    EXPECT_EQ(Events(), "first- 1 second+");

    // Tapping the toggle that is on does not switch it off, and setting it on again is no change,
    // so neither reports anything.
    Tap(Part("second"));
    Part<Toggle>("second").SetOn(true);
    EXPECT_EQ(Events(), "");

    Part<Toggle>("first").SetOn(true);
    EXPECT_EQ(Events(), "second- 0 first+");

    // Code can leave the group with nothing selected, as index -1, which tapping cannot do.
    group.Select(-1);
    EXPECT_EQ(Events(), "-1 first-");
}

TEST_F(KitControls, InputsKeepTheirRulesAndTakeTabAndReturn) {
    const auto amount = Part<InputField>("amount");
    const auto note = Part<InputField>("note");
    amount.OnSubmit(this, [this](const QString& text) { events << text; });

    Tap(amount);
    Probe::Type("1x2.3.45");
    Probe::Key("Return");
    // The x and the second point are dropped as they are typed, leaving 12.34; the final 5 would
    // be a third decimal and is dropped too.
    EXPECT_EQ(Events(), "12.34");

    Probe::Key("Tab");
    Probe::Type("ab");
    Probe::Key("Return");
    Probe::Type("cdef");
    // Return submits the amount but starts a new line in the note. The line break counts towards
    // the note's five characters, so "ef" no longer fits.
    EXPECT_EQ(note.Text(), "ab\ncd");

    for (const InputField& field : {amount, note}) {
        field.OnChanged(this, [this](const QString& text) { events << text; });
        field.SetText("7");
        // The same text a second time is no change, so a single "7" is reported.
        field.SetText("7");
        EXPECT_EQ(Events(), "7");
    }
}

TEST_F(KitControls, APopupKeepsKeysFromTheFieldsItCovers) {
    const auto amount = Part<InputField>("amount");
    // The field has the focus before the popup opens, so typing would land in it if the popup did
    // not take the keys away.
    amount.Focus();
    Instantiate("GalleryDialog", root);

    Probe::Type("1");
    Probe::Key("Tab");
    Probe::Type("2");
    // The two texts joined are empty only if both fields are, so this also catches a Tab that
    // moved on to the note.
    EXPECT_EQ(amount.Text() + Part<InputField>("note").Text(), "");
}

TEST_F(KitControls, SlidersStayOnTheirStepsAndReachBothEnds) {
    const auto slider = Part<Slider>("slider");
    slider.OnChanged(this, [this](double value) { events << QString::number(value); });
    slider.SetRange(20, 105, 10);
    slider.SetValue(44);
    slider.SetValue(41);
    slider.SetValue(1000);
    // The new range moves the value to 20. Then 44 lies 2.4 steps above 20 and snaps to 40; 41
    // snaps to 40 as well and reports nothing; 1000 is held at 105, an end that can be reached
    // though the steps from 20 stop at 100.
    EXPECT_EQ(Events(), "20 40 105");

    Drag(slider.Position(), {-300, 0});
    EXPECT_EQ(slider.Value(), 20);
    Drag(slider.Position(), {400, 0});
    EXPECT_EQ(slider.Value(), 105);

    // Both knobs start at the upper end, where only the lower one can move.
    const auto range = Part<RangeSlider>("range");
    Drag(range.Position() + QPointF(276, 0), {-276, 0});
    EXPECT_EQ(std::pair(range.Low(), range.High()), std::pair(5.0, 10.0));
    // The upper knob is now the one at the end. Pulled far past the lower one, it stops there at 5
    // instead of crossing it.
    Drag(range.Position() + QPointF(276, 0), {-500, 0});
    EXPECT_EQ(std::pair(range.Low(), range.High()), std::pair(5.0, 5.0));
}

TEST_F(KitControls, AVerticalSliderRisesFromItsFoot) {
    const auto slider = Part<Slider>("upright");
    // Heights on the page grow downwards, so a negative step moves up and must raise the value.
    Drag(slider.Position(), {0, -300});
    EXPECT_EQ(slider.Value(), 10);
    Drag(slider.Position(), {0, 70});
    EXPECT_EQ(slider.Value(), 3);
}

TEST_F(KitControls, PastedTextKeepsTheRulesOfItsField) {
    // Fills the clipboard by way of the note: the text is set there, selected and cut, which
    // leaves the note empty again. It is then pasted twice into the field under test, so that the
    // second paste can run into the length limit.
    const auto paste = [&](const QString& text, const char* field) {
        Part<InputField>("note").SetText(text);
        Tap(Part("note"));
        Probe::Key("Ctrl+A");
        Probe::Key("Ctrl+X");
        Tap(Part(field));
        Probe::Key("Ctrl+V");
        Probe::Key("Ctrl+V");
        return Part<InputField>(field).Text();
    };
    EXPECT_EQ(paste("abc", "amount"), "");
    // The second paste is cut rather than refused: six characters fit, so 1234 is followed by 12.
    // The field was still empty, since "abc" left nothing in it.
    EXPECT_EQ(paste("1234", "amount"), "123412");
    EXPECT_EQ(paste("<b>", "note"), "<b><b");
}

TEST_F(KitControls, ADropdownReportsEveryPickButOnlyRealChanges) {
    const auto dropdown = Part<Dropdown>("dropdown");
    dropdown.OnChanged(this, [this] { events << "changed"; });
    dropdown.OnPick(this, [this](int index) { events << QString::number(index); });

    for (int round = 0; round < 2; ++round) {
        Tap(dropdown);
        // The open list hangs on the stage's surface and not inside the dropdown, so its options
        // are looked up there.
        Tap(Stage::Surface().Find("Option_2"));
    }
    // The first round reports the change and then the pick; the second picks the same option and
    // reports the pick alone.
    EXPECT_EQ(Events(), "changed 2 2");
    EXPECT_EQ(dropdown.Text(), "Three");
    EXPECT_TRUE(Probe::Find("Option_2").empty());
}

TEST_F(KitControls, ADragIsNoClick) {
    const auto area = Part<TouchArea>("under");
    QPointF moved;
    area.OnClick(this, [this] { events << "click"; });
    area.OnDrag(this, [&](QPointF, QPointF step) { moved += step; });
    area.OnEndDrag(this, [this] { events << "end"; });

    Drag({650, 1200}, {0, -200});
    EXPECT_EQ(moved, QPointF(0, -200));
    // Two units are too short to count as a drag, so this ends as a click and with no end of a
    // drag.
    Drag({650, 1200}, {0, -2});
    EXPECT_EQ(Events(), "end click");
}

TEST_F(KitControls, OnlyAFormatCanHoldMarkup) {
    const auto label = Part<Label>("label");
    const QString nickname = "<img src='nowhere.png'><b>x</b>";
    label.SetText(nickname);
    const double plainWidth = label.PreferredWidth();

    label.SetMarkup("<color=gold>{0}</color>", nickname);
    // A value put into a format is shown letter by letter, tags included, so it is as wide as the
    // plain text.
    EXPECT_NEAR(label.PreferredWidth(), plainWidth, 1);
    label.SetMarkup(nickname);
    // Now the text is the format itself. Some tags take effect and the width shrinks, yet it stays
    // above half: with every tag gone, a lone x would be far narrower.
    EXPECT_GT(label.PreferredWidth(), plainWidth / 2);
    EXPECT_LT(label.PreferredWidth(), plainWidth - 50);
    label.SetText(nickname);
    EXPECT_EQ(label.PreferredWidth(), plainWidth);
}

// Labels go unshaped for speed; a text whose characters join (an emoji sequence, a flag) is shaped all the same, and
// draws as the one glyph that it is.
TEST_F(KitControls, JoinedCharactersAreShaped) {
    const auto label = Part<Label>("label");
    label.SetText(QString::fromUtf8("\U0001F468"));
    const double one = label.PreferredWidth();
    // Without a glyph for the emoji the width could be zero, and the comparisons below would mean
    // nothing.
    ASSERT_GT(one, 0);
    // A family of three people held together by joiners, and a flag made of two letters. Drawn
    // apart they would be about two or three glyphs wide, hence the limit of one and a half.
    for (const char* joined : {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F1F0\U0001F1F7"}) {
        label.SetText(QString::fromUtf8(joined));
        EXPECT_LT(label.PreferredWidth(), 1.5 * one) << joined;
    }
}

TEST_F(KitControls, ATermFollowsTheLanguageUntilATextReplacesIt) {
    Terms::Import("Key,EN,KO\nkit_seats,{0} seats,{0}석\n");
    const Label caption = Part<Button>("button").Caption();
    // The label keeps the term and its argument, not just the finished text, so a change of
    // language can fill in the 6 again.
    caption.SetTerm("kit_seats", 6);
    EXPECT_EQ(caption.Text(), "6 seats");
    Terms::SetLanguage("KO");
    EXPECT_EQ(caption.Text(), "6석");

    caption.SetText("Marlow");
    Terms::SetLanguage("EN");
    EXPECT_EQ(caption.Text(), "Marlow");
    caption.SetTerm("kit_seats", 9);
    EXPECT_EQ(caption.Text(), "9 seats");
    // The text equals what is already shown, so a label that skipped equal texts would keep the
    // term and switch to Korean below.
    caption.SetText("9 seats");
    Terms::SetLanguage("KO");
    EXPECT_EQ(caption.Text(), "9 seats") << "the same text still replaces the term";
    // The language belongs to Terms and not to this page, so it is put back for the tests that
    // follow.
    Terms::SetLanguage("EN");
}

// Drawings of files are kept, but a file that changed under its name is drawn again.
TEST_F(KitControls, AChangedPictureFileIsDrawnAgain) {
    const auto picture = Part<Image>("picture");
    const QString file = Paths::Data("drawn.png");
    // Returns nothing because a failing ASSERT leaves by a plain return, and only this lambda, not
    // the test.
    const auto write = [&](QColor colour, int secondsLater) {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(file));
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadWrite));
        // The time is set by hand so that the two versions differ by about five seconds, however
        // quickly they are written one after the other.
        written.setFileTime(QDateTime::currentDateTime().addSecs(secondsLater), QFileDevice::FileModificationTime);
    };
    const auto colourShown = [&] {
        const QString shot = Paths::Data("shot.png");
        EXPECT_TRUE(Probe::Photograph(shot));
        return QImage(shot).pixelColor(Probe::VisibleRect(picture).center().toPoint());
    };
    write(Qt::red, 0);
    picture.SetFile(file);
    EXPECT_EQ(colourShown(), QColor(Qt::red));
    picture.Clear();
    picture.SetFile(file);
    EXPECT_EQ(colourShown(), QColor(Qt::red));

    picture.Clear();
    write(Qt::blue, 5);
    picture.SetFile(file);
    EXPECT_EQ(colourShown(), QColor(Qt::blue));
}

// A picture drawn ahead on the one colour under it has no see-through pixel left, which the window copies where it
// would blend, and it shows the same to the pixel, its smoothed corners too.
TEST_F(KitControls, APictureOnItsMatteIsOpaqueAndShowsTheSame) {
    const QString file = Paths::Data("banner.png");
    // The colour changes along both axes, red from 0 to 255 across and green from 0 to 255 down,
    // so a shift or a different scaling would show in the comparison.
    QImage drawing(300, 100, QImage::Format_RGB32);
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            drawing.setPixelColor(x, y, QColor(x * 255 / 299, y * 255 / 99, 160));
    ASSERT_TRUE(drawing.save(file));
    const auto blended = Part<Image>("blended");
    const auto matted = Part<Image>("matted");
    blended.SetFile(file);
    matted.SetFile(file);
    Application::Step();

    const QString shot = Paths::Data("shot.png");
    ASSERT_TRUE(Probe::Photograph(shot));
    const QImage shown = QImage(shot).convertToFormat(QImage::Format_RGB32);
    // Two pixels more on each side take in the edges and the background around them. The point 3,
    // 3 checked below is therefore just inside the picture's corner.
    const QRect blendedArea = Probe::VisibleRect(blended).toRect().adjusted(-2, -2, 2, 2);
    const QRect mattedArea = Probe::VisibleRect(matted).toRect().adjusted(-2, -2, 2, 2);
    ASSERT_EQ(blendedArea.size(), mattedArea.size());
    EXPECT_EQ(shown.copy(blendedArea), shown.copy(mattedArea));
    // The corners are round, and not of the picture.
    EXPECT_EQ(shown.pixelColor(mattedArea.topLeft() + QPoint(3, 3)), QColor("#2a6f97"));

    // The texture is read from the first child of the picture's item; null means that the child
    // provides none.
    const auto texture = [](const Node& picture) {
        const QSGTextureProvider* provider = picture.Item()->childItems().value(0)->textureProvider();
        return provider ? provider->texture() : nullptr;
    };
    ASSERT_TRUE(texture(blended) && texture(matted));
    EXPECT_TRUE(texture(blended)->hasAlphaChannel());
    EXPECT_FALSE(texture(matted)->hasAlphaChannel());
}

TEST_F(KitControls, OnlyOurOwnSpritesMustExist) {
    const auto picture = Part<Image>("picture");
    // Sprites under these names may be missing without a warning, even where the name tries to
    // climb out of its folder.
    for (const char* fromServer : {"national_flag/oo", "national_flag/../../x", "avata/avata_077"})
        picture.SetSprite(fromServer);
    picture.SetFile(Paths::Data("missing.png"));
    EXPECT_TRUE(warnings.isEmpty());

    picture.SetSprite("mark", "nothing");
    // One warning is expected, and taking it out leaves the list empty again.
    EXPECT_EQ(std::exchange(warnings, {}).size(), 1);
}

} // namespace
