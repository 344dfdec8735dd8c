#include "boot/update/APKDownloader.h"

#include "boot/update/PackageInstaller.h"
#include "engine/services/Desktop.h"
#include "engine/services/Http.h"
#include "engine/services/Paths.h"
#include "engine/services/Settings.h"
#include "framework/JQDebug.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

REGISTER_BEHAVIOUR(APKDownloader);

namespace {

constexpr auto kLogPrefix = "APKDownloader";
constexpr auto kUserAgent =
    "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/55.0.2883.87 Safari/537.36";

QString PackageFile() {
    return Paths::Data("data/QylPoker.apk");
}

} // namespace

void APKDownloader::Start_APKDownLoad(const QString& address) {
    _funcButton.SetActive(false);
    ShowProgress(0, -1);
    const bool hadFolder = QFileInfo(PackageFile()).dir().exists();
    const auto progress = Guarded([this](int64_t received, int64_t total) { ShowProgress(received, total); });
    Http::Download(address, PackageFile(), progress, 0, {{"User-Agent", kUserAgent}})
        .Then(this, [this, hadFolder](const HttpResponse& response) {
            if (!response.Ok()) {
                JQDebug::LogErr(kLogPrefix, "Failed To Save Data to: {0} Error: {1}", PackageFile(), response.error);
                SetButtonEvent_GotoHomePage();
                return;
            }
            // The download writes its file whole, creating the folder, so these steps pass in one call and only
            // the installer's status is left to be seen.
            _text.SetText("Done downloading. Size: " + QString::number(QFileInfo(PackageFile()).size()));
            if (!hadFolder)
                _text.SetText("Created Dir");
            JQDebug::Log(kLogPrefix, "Saved Data to: {0}", PackageFile());
            _text.SetTerm("common_complete");
            _slider.SetValue(1);
            SetButtonEvent_Confirm();
            installApp();
        });
}

void APKDownloader::ShowProgress(int64_t received, int64_t total) const {
    const double progress = total > 0 ? static_cast<double>(received) / total : 0;
    _text.SetTerm("apk_update_state", static_cast<int>(progress * 100));
    _slider.SetValue(progress);
}

bool APKDownloader::installApp() {
    _text.SetText("Installing App");
    PackageInstaller& installer = *PackageInstaller::Current();
    const QByteArray own = installer.OwnCertificate();
    if (own.isEmpty() || installer.CertificateOf(PackageFile()) != own) {
        JQDebug::LogErr(kLogPrefix, "Error : the package is not signed like this app");
        QFile::remove(PackageFile());
    } else if (installer.Install(PackageFile())) {
        return true;
    } else {
        JQDebug::LogErr(kLogPrefix, "Error : the installer did not start");
    }
    SetButtonEvent_GotoHomePage();
    return false;
}

void APKDownloader::SetButtonEvent_Confirm() {
    _funcButton.Caption().SetTerm("common_update");
    _funcButton.OnClick(this, [this] { installApp(); });
    _funcButton.SetActive(true);
}

void APKDownloader::SetButtonEvent_GotoHomePage() {
    _text.SetTerm("download_error");
    _funcButton.Caption().SetTerm("common_go");
    _funcButton.OnClick(this, [] { OpenUrl(Settings::Get().webSite + '/'); });
    _funcButton.SetActive(true);
}
