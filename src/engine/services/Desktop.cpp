/*
 * Connects the program to the user's browser and clipboard. OpenUrl filters the address, passes it
 * to the replacement browser if one is set and otherwise to the system's, then reports a failure
 * to the registered listener if the caller wants that. Both hooks are process-wide and may be
 * empty.
 */
#include "engine/services/Desktop.h"

#include "engine/Clock.h"
#include "engine/services/Address.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace {

std::function<bool(const QUrl&)> replacedBrowser;
std::function<void(const QString&)> tellFailure;

// When it fails, Qt logs the whole address, and a pay page's carries a token.
bool OpenInBrowser(const QUrl& url) {
    // The message handler is global to the process, so the former one has to be put back as soon
    // as the call returns.
    const QtMessageHandler handler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool opened = QDesktopServices::openUrl(url);
    qInstallMessageHandler(handler);
    return opened;
}

} // namespace

bool OpenUrl(const QString& address, BrowserFailure failure) {
    const QUrl url(address);
    if (!Address::IsWeb(url))
        return false;
    // A replacement is asked even where no desktop is present; only the real browser depends on
    // IsPresent.
    const bool opened = replacedBrowser ? replacedBrowser(url) : Desktop::IsPresent() && OpenInBrowser(url);
    if (!opened && failure == BrowserFailure::Tell && tellFailure)
        tellFailure(url.toString());
    return opened;
}

bool Desktop::IsPresent() {
    // A journey on a display of its own still runs on the virtual clock.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::platformName() != "offscreen" && !Clock::IsVirtual();
}

void Desktop::ReplaceBrowser(std::function<bool(const QUrl&)> browser) {
    replacedBrowser = std::move(browser);
}

void Desktop::WhenBrowserFails(std::function<void(const QString&)> tell) {
    tellFailure = std::move(tell);
}

void Desktop::Copy(const QString& text) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(text);
}
