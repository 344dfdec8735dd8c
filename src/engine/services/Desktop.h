#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Hands an http or https address to the system's browser. False for any other address, and where there is no browser.
bool OpenUrl(const QString& address);

// The player's session around the program.
namespace Desktop {

// False in tests and off-screen runs, which must leave the developer's browser, speakers and key ring alone.
bool IsPresent();

// Puts something else in the browser's place; an empty function restores it.
void ReplaceBrowser(std::function<bool(const QUrl&)> browser);

} // namespace Desktop
