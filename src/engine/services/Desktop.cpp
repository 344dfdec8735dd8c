#include "engine/services/Desktop.h"

#include "engine/Clock.h"
#include "engine/services/Address.h"

#include <QDesktopServices>
#include <QGuiApplication>

namespace {

std::function<bool(const QUrl&)> replacedBrowser;

// When it fails, Qt logs the whole address, and a pay page's carries a token.
bool OpenInBrowser(const QUrl& url) {
    const QtMessageHandler handler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool opened = QDesktopServices::openUrl(url);
    qInstallMessageHandler(handler);
    return opened;
}

} // namespace

bool OpenUrl(const QString& address) {
    const QUrl url(address);
    if (!Address::IsWeb(url))
        return false;
    if (replacedBrowser)
        return replacedBrowser(url);
    return Desktop::IsPresent() && OpenInBrowser(url);
}

bool Desktop::IsPresent() {
    // A journey on a display of its own still runs on the virtual clock.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::platformName() != "offscreen" && !Clock::IsVirtual();
}

void Desktop::ReplaceBrowser(std::function<bool(const QUrl&)> browser) {
    replacedBrowser = std::move(browser);
}
