#include "boot/startup/LoginManager.h"
#include "boot/update/AssetList.h"
#include "boot/views/SceneManager.h"
#include "engine/Application.h"
#include "engine/Widgets.h"
#include "engine/services/Http.h"
#include "engine/services/Paths.h"
#include "engine/services/Settings.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"

#include <QFile>

namespace {

constexpr auto kLogPrefix = "AssetBundlePatcher";
constexpr double kListTimeout = 15;

bool IsIos() {
    return Settings::Get().system == Settings::System::Ios;
}

QString ServerFolder() {
    const QString platform = Settings::Get().assetServer + "/assetbundle/" + (IsIos() ? "ios" : "aos");
    const SERVERZONE zone = GameConfig::GetServerZone();
    if (zone >= SERVERZONE::DEV && zone <= SERVERZONE::TEST_WYZ)
        return platform + "/dev";
    if (zone == SERVERZONE::CHECK || zone == SERVERZONE::REAL)
        return platform + "/real";
    return zone == SERVERZONE::QA ? platform + "/qa" : platform;
}

QString LocalFolder() {
    return IsIos() ? Paths::Data().replace("Documents", "Library/Caches") : Paths::Data();
}

Http::Headers Credentials() {
    const Settings::Values& settings = Settings::Get();
    if (settings.assetAccount.isEmpty())
        return {};
    return {{"Authorization", "Basic " + (settings.assetAccount + ':' + settings.assetPassword).toUtf8().toBase64()}};
}

QString Percent(double ratio) {
    return Format("{0:N2}%", ratio * 100);
}

} // namespace

// Brings a phone's downloadable assets up to date, then lets the start-up go on to the login server.
class AssetBundlePatcher final : public Behaviour {
    void Awake() override {
        _buttonRetry.OnClick(this, &AssetBundlePatcher::StartDownload);
        _background.OnClick(this, [this] {
            if (_complete)
                StartGame();
        });
    }

    void Start() override {
        if (Settings::Get().system == Settings::System::Windows) {
            StartGame();
            return;
        }
        JQDebug::Log("AssetBundleDefine", "Download Path : {0}", LocalFolder());
        StartRoutine(CompareCheckSum());
    }

    void StartGame() {
        LoginManager::Instance().SetState(LoginManager::State::LS_Connect);
        SetActive(false);
    }

    Routine CompareCheckSum() {
        const Http::Headers headers = Credentials();
        const HttpResponse list = co_await Http::Get(ServerFolder() + AssetList::kFileName, kListTimeout, headers);
        // Without a list nothing differs, and the client starts with the files that it has.
        if (list.Ok())
            _serverList = list.body;
        else
            JQDebug::LogErr(kLogPrefix, "No checksum list : {0}", list.error);

        _differentList = AssetList::Outdated(AssetList::Parse(_serverList), LocalFolder());
        for (const Asset& asset : _differentList)
            _totalDownloadSize += asset.size;
        if (_differentList.empty())
            StartGame();
        else
            AskToDownload();
    }

    void AskToDownload() {
        PopupManager::Instance().ShowMessageBox(
            E_MESSAGEBOX_TYPE::YESNO, Guarded([this](E_BUTTON_TYPE answer) { OnConfirmDownload(answer); }),
            Terms::Format("download_main", AssetList::SizeText(_totalDownloadSize, true)), Terms::Get("download_title"),
            Terms::Get("download_main_btn_down"));
    }

    void OnConfirmDownload(E_BUTTON_TYPE answer) {
        if (answer == E_BUTTON_TYPE::Yes || answer == E_BUTTON_TYPE::Ok)
            StartDownload();
        else if (IsIos())
            SceneManager::Instance().ChangeSceneType(E_SCENE_TYPE::Intro);
        else
            Application::Quit();
    }

    void StartDownload() {
        _buttonRetry.SetActive(false);
        _goDownload.SetActive(true);
        _goLoadingImage.SetActive(true);
        StartRoutine(DownloadData());
    }

    Routine DownloadData() {
        for (; _downloaded < _differentList.size(); ++_downloaded) {
            const Asset asset = _differentList[_downloaded];
            ShowProgress(0);
            const HttpResponse response = co_await Fetch(asset);
            if (!response.Ok() || !Install(asset)) {
                JQDebug::LogErr(kLogPrefix, "{0} : {1}", asset.name, response.Ok() ? "not as listed" : response.error);
                ShowProgress(0); // the file was not kept
                ShowStatus("download_error");
                _buttonRetry.SetActive(true);
                co_return;
            }
        }
        DownLoadComplete();
        co_await Seconds(1);
        StartGame();
    }

    static QString PartFile(const Asset& asset) { return LocalFolder() + asset.name + ".part"; }

    Pending<HttpResponse> Fetch(const Asset& asset) {
        return Http::Download(ServerFolder() + QUrl::toPercentEncoding(asset.name, "/"), PartFile(asset),
                              Guarded([this](int64_t received, int64_t) { ShowProgress(received); }), 0, Credentials());
    }

    // The old file stays until the new one has proved to be the listed one.
    static bool Install(const Asset& asset) {
        QFile part(PartFile(asset));
        if (!AssetList::Matches(asset, part.fileName())) {
            part.remove();
            return false;
        }
        QFile::remove(LocalFolder() + asset.name);
        return part.rename(LocalFolder() + asset.name);
    }

    void ShowProgress(int64_t received) {
        const size_t count = _differentList.size();
        _progressText.SetText(Format("{0} {1} / {2} - {3}", Terms::Get("download_text"), _downloaded, count,
                                     AssetList::SizeText(_totalDownloadSize, true)));
        const double total = static_cast<double>(_downloaded) / count;
        _totalProgressSlider.SetValue(total);
        _totalProgressText.SetText('(' + Percent(total) + ')');

        const int64_t size = _differentList[_downloaded].size;
        const double file = size > 0 ? std::min(1.0, static_cast<double>(received) / size) : 0;
        _fileProgressSlider.SetValue(file);
        _fileProgressText.SetText(Format("{0} / {1} ({2})", AssetList::SizeText(received, false),
                                         AssetList::SizeText(size, true), Percent(file)));
    }

    void ShowStatus(const QString& term) {
        _progressText.SetTerm(term);
        _goLoadingImage.SetActive(false);
    }

    void DownLoadComplete() {
        // The list that the files were checked against, and only now that all of them are here.
        Paths::WriteFile(LocalFolder() + AssetList::kFileName, _serverList);
        _fileProgressSlider.SetValue(1);
        _totalProgressSlider.SetValue(1);
        _fileProgressText.SetText("100%");
        _totalProgressText.SetText("100%");
        ShowStatus("gameversioncheck_loading");
        _complete = true;
    }

    UI_FIELD(Button, _background);
    UI_FIELD(Node, _goDownload);
    UI_FIELD(Node, _goLoadingImage);
    UI_FIELD(Label, _progressText);
    UI_FIELD(Label, _fileProgressText);
    UI_FIELD(Label, _totalProgressText);
    UI_FIELD(Gauge, _fileProgressSlider);
    UI_FIELD(Gauge, _totalProgressSlider);
    UI_FIELD(Button, _buttonRetry);

    QByteArray _serverList;
    std::vector<Asset> _differentList;
    size_t _downloaded = 0;
    int64_t _totalDownloadSize = 0;
    bool _complete = false;
};
REGISTER_BEHAVIOUR(AssetBundlePatcher);
