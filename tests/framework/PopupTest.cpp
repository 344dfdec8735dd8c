/*
 * Plays the popups as a user meets them: a test opens them through PopupManager, the driver taps,
 * presses keys and lets time pass, and the test checks the answers and what is on screen. The
 * manager registers one popup for a type, and a message box opened over another is stacked without
 * being registered, which decides what the back key reaches. Closing fades out over time, so most
 * checks after a close wait first. The loading overlay has its own timer and can end in a message
 * box as well.
 */
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Stage.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/popups/InstantiatePopup.h"
#include "tests/framework/LogCapture.h"
#include "tools/drive/Driver.h"
#include <ctime>
#include <gtest/gtest.h>

namespace {

using Answers = std::vector<E_BUTTON_TYPE>;
using enum E_BUTTON_TYPE;

// Built anew for every test, so each one begins with a newly started driver.
class Popups : public testing::Test {
protected:
    Popups() { player.Start(); }

    // The callback keeps a reference to answers, so the vector must outlive the box. Each answer
    // is appended, so a box that answered twice would show two entries.
    void ShowBox(E_MESSAGEBOX_TYPE type, Answers& answers, const QString& message = "Leave the table?") {
        popups.ShowMessageBox(
            type, [&answers](E_BUTTON_TYPE answer) { answers.push_back(answer); }, message);
    }
    void ShowGuide(const QString& body) { popups.ShowGuidePopup(GuidePopupType::Small, "Guide", body); }
    // Long enough for a popup to finish its opening or closing fade.
    void LetAnimationsEnd() { player.Wait(0.8); }
    // The quotes make the driver search for a shown text instead of a node's name.
    bool SeesText(const QString& text) const { return player.Sees('"' + text + '"'); }

    Driver player{{.bare = true}};
    // Fetched after the driver is constructed and before Start runs in the constructor's body.
    PopupManager& popups = PopupManager::Instance();
};

// What a scene's controller does with the back key.
struct BackKeyListener : JQMonoSingleton<BackKeyListener> {
    // Runs only once a test has called Instance(), so the tests that press Escape begin with that
    // call.
    void Update() override {
        if (Input::BackPressed())
            PopupManager::Instance().OnAOSBack();
    }
};

} // namespace

TEST_F(Popups, EachButtonOfEachBoxGivesItsAnswer) {
    using enum E_MESSAGEBOX_TYPE;
    // The close button answers No even on a box that offers only OK. A CONFIRM box has no close
    // button, so there only Confirm can answer.
    const std::tuple<E_MESSAGEBOX_TYPE, const char*, E_BUTTON_TYPE> cases[] = {{OK, "\"OK\"", Ok},
                                                                               {OK, "_buttonClose", No},
                                                                               {YESNO, "\"Yes\"", Yes},
                                                                               {YESNO, "\"No\"", No},
                                                                               {CONFIRMCANCEL, "\"Confirm\"", Yes},
                                                                               {CONFIRMCANCEL, "\"Cancel\"", No},
                                                                               {CONFIRM, "\"Confirm\"", Yes}};
    for (const auto& [type, button, answer] : cases) {
        Answers answers;
        ShowBox(type, answers);
        player.Until("_textMsg");
        EXPECT_EQ(player.Sees("_buttonClose"), type != CONFIRM);
        player.Tap(button);
        LetAnimationsEnd();
        EXPECT_EQ(answers, Answers{answer}) << button;
    }
}

TEST_F(Popups, TwoBoxesStackAndEachAnswersOnce) {
    Answers lower, upper;
    ShowBox(E_MESSAGEBOX_TYPE::OK, lower, "lower");
    // Fetched while only the lower box is open, so this is the registered one.
    InstantiatePopup* first = popups.GetInstantiatePopup(PopupType::MessageBox);
    ShowBox(E_MESSAGEBOX_TYPE::YESNO, upper, "upper");

    player.Tap("\"Yes\"");
    LetAnimationsEnd();
    EXPECT_EQ(upper, Answers{Yes});
    EXPECT_TRUE(lower.empty());
    // The upper box was never registered, yet its close takes the type's registration with it.
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(SeesText("lower"));
    EXPECT_EQ(popups.GetInstantiatePopup(PopupType::MessageBox), nullptr);
    EXPECT_FALSE(popups.IsShowInstantiatePopup());

    player.Tap("\"OK\"");
    // The lower box is already closing after the tap. Closing everything now must not add a second
    // answer to its Ok.
    popups.CloseAllPopup();
    LetAnimationsEnd();
    EXPECT_EQ(lower, Answers{Ok});
    EXPECT_FALSE(popups.IsShowInstantiatePopup());

    // Closing everything takes the box that is stacked unregistered as well.
    Answers third, fourth;
    ShowBox(E_MESSAGEBOX_TYPE::OK, third, "third");
    ShowBox(E_MESSAGEBOX_TYPE::OK, fourth, "fourth");
    popups.CloseAllPopup();
    LetAnimationsEnd();
    // A box closed without a button still calls back, with Unknown.
    EXPECT_EQ(third, Answers{Unknown});
    EXPECT_EQ(fourth, Answers{Unknown});
    EXPECT_FALSE(player.Sees("_textMsg"));
}

// A box stacked over another is not registered, so the back key passes it by.
TEST_F(Popups, EscapeClosesTheLastRegisteredPopupAndThenAsksToQuit) {
    BackKeyListener::Instance();
    Answers lower, upper;
    ShowBox(E_MESSAGEBOX_TYPE::OK, lower, "lower");
    ShowGuide("middle");
    ShowBox(E_MESSAGEBOX_TYPE::OK, upper, "upper");
    LetAnimationsEnd();
    // The guide was registered after the lower box, so it goes first. The upper box stays through
    // both rounds.
    for (const char* closed : {"middle", "lower"}) {
        ASSERT_TRUE(SeesText(closed));
        player.Key("Escape");
        LetAnimationsEnd();
        ASSERT_FALSE(SeesText(closed));
        EXPECT_TRUE(SeesText("upper"));
    }
    EXPECT_EQ(lower, Answers{Unknown});
    EXPECT_TRUE(upper.empty());

    // With no registered popup left, the next Escape asks whether to quit, and the one after it
    // only takes that question away.
    const QString quit = Terms::Get("exit_game");
    player.Key("Escape");
    LetAnimationsEnd();
    EXPECT_TRUE(SeesText(quit));
    player.Key("Escape");
    LetAnimationsEnd();
    EXPECT_FALSE(SeesText(quit));
    EXPECT_FALSE(Application::IsQuitting());

    // Brings the question up once more; only its Yes quits.
    player.Key("Escape");
    player.Tap("\"Yes\"");
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_TRUE(upper.empty());
}

TEST_F(Popups, TheBackKeyStopsAtTheOverlayAndAtASystemMessage) {
    ShowGuide("below");
    popups.ShowLoadingUI();
    // False means the key was not used: the loading overlay holds it back although the guide is
    // open.
    EXPECT_FALSE(popups.OnAOSBack());
    popups.HideLoadingUI();

    popups.ShowSystemMessage("Welcome", 3);
    // A message of 3 seconds still blocks the key after 3.9 and no longer after 4.9. The wait also
    // passes the frame that HideLoadingUI needs.
    player.Wait(3.9);
    EXPECT_FALSE(popups.OnAOSBack());
    player.Wait(1);
    EXPECT_TRUE(popups.OnAOSBack());
}

// From the moment its close begins, a closing popup lets taps through to what it uncovers while it fades.
TEST_F(Popups, AClosingPopupLetsATapThroughAtOnce) {
    BackKeyListener::Instance();
    Answers lower, upper;
    ShowBox(E_MESSAGEBOX_TYPE::OK, lower, "lower");
    ShowGuide("upper");
    LetAnimationsEnd();
    player.Key("Escape");
    player.Wait(0.05);
    ASSERT_TRUE(SeesText("upper")) << "the guide should still be fading";
    // The guide is still visible above the box, yet the press has to reach the OK button below it.
    player.Poke("\"OK\"");
    LetAnimationsEnd();
    EXPECT_EQ(lower, Answers{Ok});
}

// A close starts from the fully shown popup, also one that is still on its way in.
TEST_F(Popups, ACloseInTheMiddleOfTheOpeningStartsFromTheWholePopup) {
    BackKeyListener::Instance();
    ShowGuide("early");
    // A weak handle becomes empty when the popup is destroyed, which the last check relies on.
    const Weak<InstantiatePopup> guide = popups.GetInstantiatePopup(PopupType::Guide);
    player.Wait(0.1);
    ASSERT_TRUE(guide);
    const Node root = guide->Root().Find("objRoot");
    const Node blocker = guide->Root().Find("objDontTouch");
    ASSERT_LT(root.Alpha(), 0.8) << "the guide should still be fading in";
    player.Key("Escape");
    player.Wait(0.04);
    // The alpha was below 0.8 a moment ago. Above 0.95 so soon after the key means the close set
    // it to fully shown first; a fade from the value it had reached would only go lower.
    EXPECT_GT(root.Alpha(), 0.95);
    EXPECT_GT(blocker.Alpha(), 0.95);
    LetAnimationsEnd();
    EXPECT_FALSE(guide);
}

TEST_F(Popups, ReopeningAClosingPopupCancelsTheClose) {
    ShowGuide("old");
    const Weak<InstantiatePopup> guide = popups.GetInstantiatePopup(PopupType::Guide);
    player.Tap("_buttonClose");
    // The close has begun but the popup is not destroyed yet, so the next call finds it still
    // there.
    player.Wait(0.5);
    ShowGuide("new");
    // Longer than the rest of the close, so one that was not cancelled would have destroyed the
    // guide by now.
    player.Wait(2);
    ASSERT_TRUE(guide);
    EXPECT_EQ(popups.GetInstantiatePopup(PopupType::Guide), guide.Get());
    EXPECT_TRUE(SeesText("new"));

    // A cancelled close must not prevent a later one.
    player.Tap("_buttonClose");
    player.Wait(0.8);
    EXPECT_FALSE(guide);
}

TEST_F(Popups, OneThatCannotBeOpenedLeavesNothingBehind) {
    EXPECT_FALSE(popups.OpenPopup(PopupType::MiniGame, {{"Object_path", "no_such_template"}}));
    EXPECT_FALSE(popups.OpenPopup(PopupType::MiniGame));
    EXPECT_FALSE(popups.OpenPopup(PopupType::MAX));
    EXPECT_FALSE(popups.OpenPopup(PopupType::GiftBox));
    popups.ShowMessageBox(E_MESSAGEBOX_TYPE::Unknown, nullptr, "refused");
    const LogCapture log;
    // A size without a template adds no path to the parameters, and the manager logs that once.
    popups.ShowGuidePopup(static_cast<GuidePopupType>(2), "Guide", "of no size");
    EXPECT_EQ(log.Count("CreatePopup - vParam.IsExistKey(sourceObject_path) is false"), 1);
    LetAnimationsEnd();
    EXPECT_FALSE(popups.IsShowInstantiatePopup());
    // A blocker left on the stage would go on catching taps with no popup to close.
    EXPECT_FALSE(player.Sees("objDontTouch"));
}

TEST_F(Popups, APlacedPopupIsOnlyHiddenAndComesBackWhole) {
    // The popup is on the stage before it is opened, so closing only deactivates it and the same
    // node serves both rounds.
    const Node notice = Instantiate("Popup/NoticePopup", Stage::Surface());
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(popups.OpenPopup(PopupType::Notice));
        // In the second round this shows that the alpha left by the fade-out was reset.
        EXPECT_EQ(notice.Find("objRoot").Alpha(), 1);
        player.Tap("_buttonClose");
        LetAnimationsEnd();
        EXPECT_FALSE(notice.IsActive());
    }
}

TEST_F(Popups, ASilentServerGivesOneBoxAfterTheWait) {
    popups.ShowLoadingUIWaitingForResponse(20);
    player.Wait(1);
    popups.ShowLoadingUIWaitingForResponse(20);
    // This is second 19.8, before either wait of 20 can run out. By 24.8 both would have, so two
    // timers would leave a second box after the first is closed.
    player.Wait(18.8);
    EXPECT_FALSE(player.Sees("_textMsg"));
    player.Wait(5);
    EXPECT_FALSE(popups.IsShowLoadingUI());
    player.Expect("_textMsg", Terms::Get("network_delay_error"));
    player.Tap("_buttonClose");
    LetAnimationsEnd();
    EXPECT_FALSE(popups.IsShowInstantiatePopup());
}

TEST_F(Popups, AHideWaitsAFrameAndEndsAShowMadeMeanwhile) {
    popups.HideLoadingUI();
    // The hide before it takes effect only in the next frame and also ends this newer wait, so its
    // 1 second must not produce a box later.
    popups.ShowLoadingUIWaitingForResponse(1);
    EXPECT_TRUE(popups.IsShowLoadingUI());
    player.Step();
    EXPECT_FALSE(popups.IsShowLoadingUI());
    player.Wait(2);
    EXPECT_FALSE(player.Sees("_textMsg"));
}

TEST_F(Popups, OnlyForceTakesALockedOverlayDown) {
    // True locks the overlay, and a plain hide leaves it up however long one waits.
    popups.ShowLoadingUI(true);
    popups.HideLoadingUI();
    player.Wait(1);
    EXPECT_TRUE(popups.IsShowLoadingUI());
    popups.HideLoadingUI(true);
    player.Step();
    EXPECT_FALSE(popups.IsShowLoadingUI());
}

TEST_F(Popups, TheOverlayWithoutASpinnerIsUnseenAndStillBlocks) {
    Answers answers;
    ShowBox(E_MESSAGEBOX_TYPE::OK, answers);
    popups.ShowLoadingUIWaitingForResponse(20, false);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("_goLoadingImage"));
    // The unseen overlay takes this press, so the box below gets no answer.
    player.Poke("_buttonConfirm");
    EXPECT_TRUE(answers.empty());
    popups.HideLoadingUI();
    player.Tap("_buttonConfirm");
    EXPECT_EQ(answers, Answers{Ok});
}

TEST_F(Popups, OnlyRealErrorsShowABoxAndAnUnknownCodeTheGenericText) {
    using GlobalFunction::ShowError;
    // These three codes count as no error: the call returns false and opens nothing.
    EXPECT_FALSE(ShowError(_e_lcs_err_t::no_error_value_2, "Test"));
    EXPECT_FALSE(ShowError(_e_lcs_err_t::view_no_key, "Test"));
    EXPECT_FALSE(ShowError(_e_gcs_err_t::mismatch_stage_no, "Test"));
    EXPECT_FALSE(popups.IsShowInstantiatePopup());

    EXPECT_TRUE(ShowError(_e_gcs_err_t{1}, "Test"));
    EXPECT_TRUE(ShowError(_e_lcs_err_t{-9999}, "Test"));
    // A code without a text of its own gets the generic one, with the number in it.
    player.Expect("_textMsg", "Something went wrong*-9999*");
}

TEST_F(Popups, APlatformFailureHasWordsOfItsOwnOnlyForABadAddressAnUnknownIdOrAWrongPassword) {
    // The first two codes have their own words. For the others the text is the three arguments in
    // order: title, code and message.
    const std::pair<int32_t, const char*> cases[] = {{201000, "Please enter a valid e-mail address."},
                                                     {201003, "The password does not match."},
                                                     {201005, "Fail 201005 from the back end"},
                                                     {209000, "Fail 209000 from the back end"},
                                                     {209002, "Fail 209002 from the back end"}};
    for (const auto& [detail, text] : cases) {
        EXPECT_TRUE(GlobalFunction::ShowErrorSarveth("Fail", detail, "from the back end"));
        player.Expect("_textMsg", text);
        player.Tap("_buttonConfirm");
        // Lets the old box go, so that the next round does not read its text.
        player.Wait(1);
    }
}

TEST_F(Popups, ALoggedErrorIsLoggedUnderItsCallerEvenOnSuccessAndShownLikeAnyOther) {
    const LogCapture log;
    EXPECT_FALSE(GlobalFunction::LogAndShowError(_e_lcs_err_t::no_error, "Cmd_Test_RES"));
    EXPECT_FALSE(popups.IsShowInstantiatePopup());
    EXPECT_TRUE(GlobalFunction::LogAndShowError(_e_lcs_err_t{-9999}, "Cmd_Test_RES"));
    player.Expect("_textMsg", "Something went wrong*-9999*");
    // The success code was logged as well, although it opened no box.
    EXPECT_EQ(log.Count("Cmd_Test_RES::error : " + ErrorName(_e_lcs_err_t::no_error)), 1);
    EXPECT_EQ(log.Count("Cmd_Test_RES::error : " + ErrorName(_e_lcs_err_t{-9999})), 1);
}

TEST_F(Popups, MaintenanceShowsLocalTimesSurvivesBadOnesAndQuits) {
    // In this notation the sign is reversed: CST-8 is 8 hours ahead of UTC, so 05:00 becomes 13:00
    // and 07:30 becomes 15:30. tzset makes the C library read the changed variable, which stays
    // set for the whole process.
    qputenv("TZ", "CST-8");
    tzset();
    popups.ShowMaintenancePopup("2024-03-05 05:00:00", "2024-03-05 07:30:00", "Back soon");
    player.Expect("_textMaintenanceTime", "2024-03-05 13:00 ~ 2024-03-05 15:30");

    // One unreadable time hides the whole time row, though the other is valid; the message still
    // shows.
    popups.ShowMaintenancePopup("2024-03-05 05:00:00", "later", "Back soon");
    player.Expect("_textMaintenanceMsg", "Back soon");
    EXPECT_FALSE(player.Sees("_goMaintenanceTime"));
    player.Tap("_buttonOK");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Popups, APlacedConsoleShowsTheLogAndMayGoAway) {
    const Node console = Instantiate("DebugConsole", Stage::Surface());
    JQDebug::Log("Test", "hello");
    player.Expect("_textLog", "*Test::hello");
    console.Destroy();
    player.Step();
    // Nothing is checked after this line: it passes if logging no longer reaches the destroyed
    // console.
    JQDebug::Log("Test", "after");
}

TEST_F(Popups, ConfirmingTheTimeOutWithNoLinkStartsAReconnect) {
    popups.ShowLoadingUIWaitingForResponse(1);
    player.Tap("_buttonConfirm");
    // Confirming the box of the expired wait must open the reconnect popup, as this test never
    // made a connection.
    EXPECT_TRUE(popups.GetInstantiatePopup(PopupType::Reconnect));
}
