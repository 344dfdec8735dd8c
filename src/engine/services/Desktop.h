#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Who tells the player when a web page could not be opened in the browser.
enum class BrowserFailure {
    Tell,       // the one who listens to Desktop::WhenBrowserFails, with the address
    CallerTells // the address carries what must not be shown, and its caller says what went wrong
};

// Hands an http or https address to the system's browser. False for any other address, and where there is no browser.
bool OpenUrl(const QString& address, BrowserFailure failure = BrowserFailure::Tell);

// The player's session around the program.
namespace Desktop {

// False in tests and off-screen runs, which must leave the developer's browser, speakers and key ring alone.
bool IsPresent();

// Puts something else in the browser's place; an empty function restores it.
void ReplaceBrowser(std::function<bool(const QUrl&)> browser);

// Hears of each web address that the browser did not take, so that the player is told and can open it elsewhere.
void WhenBrowserFails(std::function<void(const QString& address)> tell);

// Puts the text on the system's clipboard.
void Copy(const QString& text);

} // namespace Desktop
