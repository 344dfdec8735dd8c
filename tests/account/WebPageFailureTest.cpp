#include "engine/services/Desktop.h"
#include "tools/drive/Driver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Wherever a page is opened, a browser that does not take it is no silent failure: a box says so, and holds the
// address to copy.
TEST(WebPageFailure, TellsThePlayerAndGivesTheAddressToCopy) {
    Driver driver;
    driver.Run("include sign_in");
    Desktop::ReplaceBrowser([](const QUrl&) { return false; });
    struct Case {
        const char* steps;
        const char* address;
    };
    const Case cases[] = {
        {"include open_settings\n tap _tabAccount\n tap _buttonCancel\n gone _textMsg\n tap _buttonTerms",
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
    Desktop::ReplaceBrowser(nullptr);
}

} // namespace
