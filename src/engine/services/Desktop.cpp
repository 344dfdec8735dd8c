#include "engine/services/Desktop.h"

#include "engine/services/Address.h"

#include <QDesktopServices>
#include <QGuiApplication>

namespace {

std::function<bool(const QUrl&)> replacedBrowser;

} // namespace

bool OpenUrl(const QString& address) {
    const QUrl url(address);
    if (!Address::IsWeb(url))
        return false;
    if (replacedBrowser)
        return replacedBrowser(url);
    return Desktop::IsPresent() && QDesktopServices::openUrl(url);
}

bool Desktop::IsPresent() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::platformName() != "offscreen";
}

void Desktop::ReplaceBrowser(std::function<bool(const QUrl&)> browser) {
    replacedBrowser = std::move(browser);
}
