#include "engine/Application.h"
#include "engine/services/Desktop.h"
#include "framework/PopupManager.h"
#include "net/NetworkManager.h"
#include "tools/drive/Driver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// A driver starts the one client of the process, whose managers outlast it. So each case ends as a player would
// leave: signed out and its popups closed, while its sandbox still answers. And the client's message rows, which the
// first driver's start registered, are registered again by each later one, which warns of it.
class WebPageFailure : public testing::Test {
protected:
    void SetUp() override {
        Desktop::ReplaceBrowser([](const QUrl&) { return false; });
        if (std::exchange(clientStarted, true))
            driver.Allow("Message * has two dispatch rows");
    }
    void TearDown() override {
        Desktop::ReplaceBrowser(nullptr);
        // The intro that the sign-out returns to may open a box of its own, which goes too.
        NetworkManager::Instance().Logout();
        driver.Run("wait 1");
        PopupManager::Instance().CloseAllPopup();
        driver.Run("wait 1");
    }

    static inline bool clientStarted = false;
    Driver driver;
};

// Wherever a page is opened, a browser that does not take it is no silent failure: a box says so, and holds the
// address to copy.
TEST_F(WebPageFailure, TellsThePlayerAndGivesTheAddressToCopy) {
    struct Case {
        const char* steps;
        const char* address;
    };
    const Case cases[] = {
        {"sandbox quiet\n tap _buttonCreateAccount\n tap _buttonTerms", "*/site/TermsOfService"},
        {"tap objRoot/_buttonClose\n gone _buttonSignUp\n include sign_in\n tap "
         "_liveEventScroller/item_LiveEventBanner_0\n"
         " tap item_Group0\n tap item_Main_0\n tap _buttonInformation",
         "*/site/Events"},
        {"tap _buttonExit\n gone popup_instantiate_fullscreen_QYLLIVE\n include open_settings\n tap _tabAccount\n tap "
         "_buttonCancel\n "
         "gone _textMsg\n tap _buttonTerms",
         "*/site/TermsOfService"},
        {"tap _buttonPrivacyPolicy", "*/site/PrivacyPolicy"},
        {"tap _buttonHomePage", "*/site/"},
        {"tap _buttonClose\n gone _accountTab\n sandbox message friend Look at www.example.com/news\n tap _buttonMenu\n"
         " tap btn_Message\n tap _scrollMessage/item_UserMessage\n tap \"Look at www.example.com/news\"",
         "http://www.example.com/news"},
    };
    for (const auto& [steps, address] : cases) {
        driver.Run(steps);
        driver.Run(QString("expect _textTitle \"Page not opened\"\n expect _inputCopy \"%1\"").arg(address));
        QGuiApplication::clipboard()->clear();
        driver.Run("tap _buttonCopy\n expect _buttonCopy Copied");
        const QString copied = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(copied.startsWith("http") && copied.endsWith(QString(address).remove('*'))) << copied.toStdString();
        driver.Run("wait 1");
        driver.Shot("shots/web_page_not_opened.png");
        driver.Run("tap _buttonConfirm\n gone _inputCopy");
    }
}

// A required update that cannot reach the store does not quit under the box that says so.
TEST_F(WebPageFailure, ARequiredUpdateStaysToSaySo) {
    driver.Run("set system android\n sandbox version force 1.7.0\n until \"Update required\"\n wait 1\n tap _buttonOK\n"
               " expect _textTitle \"Page not opened\"\n expect _inputCopy \"*/site*\"\n wait 1");
    EXPECT_FALSE(Application::IsQuitting());
    driver.Run("tap _buttonConfirm\n gone _inputCopy\n until \"Update required\" 0");
}

} // namespace
