/*
 * Takes the start-up from the choice of a content server to the point where the login server can
 * be connected, in coroutine steps that hand on through LoginManager::SetState. The configuration
 * file lands in GameConfig, while the web configuration is kept in _config for the maintenance and
 * version gates that follow it. Trouble in the content race or the file lets the road go on, but a
 * failed web configuration sets no state and halts it until a retry.
 */
#include "boot/startup/LoginController.h"

#include "boot/GameConfig.h"
#include "boot/startup/ConfigApi.h"
#include "boot/startup/LoginManager.h"
#include "boot/startup/StartUpGates.h"
#include "engine/services/Http.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/JQXmlLoader.h"
#include "framework/PopupManager.h"
#include "net/session/ReconnectPopup.h"

using State = LoginManager::State;

namespace {

struct Probe {
    double timeout;
    const char* name;
};
// The order must match Settings' contentServers: one index picks the test file, the time-out and,
// for the winner, the server given to UseContentServer.
constexpr Probe kProbes[] = {{5, "DoCheckAzureCDN"}, {15, "DoCheckAliCDN"}};
constexpr double kConfigFileTimeout = 15;
constexpr int kConfigFileAttempts = 2;
constexpr int kReportedFailures = 3;
constexpr float kNoticeDisplayTime = 3;

constexpr std::pair<const char*, SERVERZONE> kWebApiElements[] = {
    {"server_url_dev", SERVERZONE::DEV},        {"server_url_test1", SERVERZONE::TEST_QYL},
    {"server_url_test2", SERVERZONE::TEST_WYZ}, {"server_url_qa", SERVERZONE::QA},
    {"server_url_real", SERVERZONE::REAL},
};

void GoTo(State state) {
    LoginManager::Instance().SetState(state);
}

// There the zone panel names the login server.
bool IsDeveloperZone() {
    return GameConfig::GetServerZone() == SERVERZONE::DEV || GameConfig::GetServerZone() == SERVERZONE::DEV2;
}

} // namespace

void LoginController::Reset() {
    StopAllRoutines();
    // The tables run routines of their own, so they need a stop of their own. _isCheckComplete is
    // left alone, which lets a later pass skip the race.
    _tables.StopAllRoutines();
    _failures = 0;
}

// GoTo runs the next step inside the call, so the routine stopped here may be the very one that is
// calling. A step therefore hands over as its last act, with nothing after it that still has to
// run.
void LoginController::RunStep(Routine step) {
    _step.Stop();
    _step = StartRoutine(std::move(step));
}

void LoginController::Call_CheckFastCDN() {
    if (_isCheckComplete)
        GoTo(State::Download_Config);
    else
        RunStep(RaceContentServers());
}

Routine LoginController::RaceContentServers() {
    std::vector<Pending<HttpResponse>> probes;
    for (size_t i = 0; i < std::size(kProbes); ++i)
        probes.push_back(Http::Get(Settings::Get().contentServers[i].testFile, kProbes[i].timeout));

    const auto isDone = [](const Pending<HttpResponse>& probe) { return probe.IsDone(); };
    const auto hasWon = [](const Pending<HttpResponse>& probe) { return probe.IsDone() && probe.Value().Ok(); };
    // The first success ends the wait, otherwise the last failure does. If the first server fails
    // at 5 and the second answers at 9, the wait ends at 9; with no answer at all it ends at 15.
    auto isDecided = [&] { return std::ranges::any_of(probes, hasWon) || std::ranges::all_of(probes, isDone); };
    co_await Until(isDecided);

    for (size_t i = 0; i < probes.size(); ++i) {
        if (probes[i].IsDone() && probes[i].Value().timedOut)
            JQDebug::Log("SceneManager", "{0} - retry", kProbes[i].name);
    }
    const auto winner = std::ranges::find_if(probes, hasWon);
    // A failed race leaves this false, so the next pass tries again.
    _isCheckComplete = winner != probes.end();
    if (_isCheckComplete)
        GameConfig::UseContentServer(winner - probes.begin());
    else
        JQDebug::Log("LoginController", "No content server answered");
    GoTo(State::Download_Config);
}

// On Android, version 1.2.3 gives the folder URL followed by aos/GameConfig_1.2.3.xml. No slash is
// added before the folder name, so GetConfigFolderUrl has to end in one.
QString LoginController::MakeDownloadURL() {
    const char* folder = GlobalFunction::IsInIOS() ? "ios" : GlobalFunction::IsInAndroid() ? "aos" : "pc";
    return GameConfig::GetConfigFolderUrl() + folder + "/GameConfig_" + GlobalFunction::GetAppVersion() + ".xml";
}

void LoginController::Call_ConfigDownload() {
    RunStep(DoDownloadGameConfig());
}

// Whatever goes wrong, the start-up goes on with the values it has.
Routine LoginController::DoDownloadGameConfig() {
    // Only a time-out earns the second attempt, so the time-outs add up to 2 x 15 = 30 at most. An
    // error or an empty file ends the loop at once.
    for (int attempt = 0; attempt < kConfigFileAttempts; ++attempt) {
        const HttpResponse response = co_await Http::Get(MakeDownloadURL(), kConfigFileTimeout);
        if (response.Ok() && response.body.isEmpty())
            JQDebug::Log("SceneManager", "DownloadGameConfig - the configuration file is empty");
        else if (response.Ok())
            ParseGameConfig(QString::fromUtf8(response.body));
        if (!response.timedOut)
            break;
        JQDebug::Log("SceneManager", "DownloadGameConfig - retry");
    }
    GoTo(State::Check_Config);
}

bool LoginController::ParseGameConfig(const QString& xml) {
    JQXmlLoader document;
    document.LoadXml(xml);
    const QDomElement server = document.GetNodeByName("SERVERINFO");
    if (server.isNull()) {
        JQDebug::Log("GameConfig", "ParseGameConfig - xmlMobile or xmlGameConfig is null");
        return false;
    }

    // Each present value is passed as the fallback, so an element missing from the file leaves its
    // setting as it was.
    for (const auto& [element, zone] : kWebApiElements)
        GameConfig::SetWebApiUrl(zone, JQXmlLoader::GetString(server, element, GameConfig::GetWebApiUrl(zone)));
    GameConfig::IS_MAINTENANCE = JQXmlLoader::GetBool(server, "useMaintenance", GameConfig::IS_MAINTENANCE);
    GameConfig::MAINTENANCE_START = JQXmlLoader::GetString(server, "down_start", GameConfig::MAINTENANCE_START);
    GameConfig::MAINTENANCE_END = JQXmlLoader::GetString(server, "down_end", GameConfig::MAINTENANCE_END);
    GameConfig::isUseXsolla =
        JQXmlLoader::GetBool(document.GetNodeByName("GAMEINFO"), "_useXsolla", GameConfig::isUseXsolla);
    return true;
}

void LoginController::Call_WebConfig_sync() {
    RunStep(DoGetWebConfig_Sync());
}

Routine LoginController::DoGetWebConfig_Sync() {
    const WebAnswer answer = co_await ConfigApi::Call(ConfigApi::Operation::WebConfig);
    if (!answer.Succeeded() || !ApplyWebConfig(answer)) {
        OnWebConfigFailed();
        co_return;
    }
    if (ReconnectPopup::IsInCharge())
        PopupManager::Instance().ShowReconnectPopup(ReconnectPopupType::Success);

    JQDebug::Log("CheckConfig",
                 "_dailyBonusVersion [{0}] _maintenanceStart [{1}] _maintenanceEnd [{2}] recommand_version_ [{3}] "
                 "force_version_ [{4}] _check_version [{5}]",
                 _config.dailyBonusVersion, _config.maintenanceStart, _config.maintenanceEnd,
                 _config.recommendedVersion, _config.forcedVersion, _config.reviewVersion);
    // Inside the maintenance window the white list decides whether the start-up goes on. Awaiting
    // it here keeps it part of this step, so a newer step stops it too.
    if (StartUpGates::CheckInspection(_config.maintenanceStart, _config.maintenanceEnd,
                                      GlobalFunction::GetCurrentUTCTime()))
        co_await DoGetWhiteList(_config.maintenanceNumber, true);
    else
        CallCheckAppVersion();
}

// False, with nothing stored, for an answer that lacks a key or names no port.
bool LoginController::ApplyWebConfig(const WebAnswer& answer) {
    const JsonReader in = answer.Reader();
    // The values must stand in the order of WebConfig's members; swapped texts would still
    // compile. They stay in a local until the checks below have passed.
    const WebConfig config{in.Int("dailybonus"),   in.Int("down_no"),  in.Text("down_start"), in.Text("down_end"),
                           in.Text("v_recommand"), in.Text("v_force"), in.Text("v_check")};
    const QString givenHost = in.Text("ls_ip");
    // toUShort gives 0 for text that is no number or lies above 65535, such as 70000, so 0 can
    // stand for no port.
    const int givenPort = in.Text("ls_port").toUShort();
    const QString host = IsDeveloperZone() ? GameConfig::lsIp : givenHost;
    const int port = IsDeveloperZone() ? GameConfig::lsPort : givenPort;
    if (!in.IsUsable() || givenPort == 0 || port == 0) {
        JQDebug::LogErr("DoGetWebConfig_Sync", "The web configuration is incomplete");
        return false;
    }

    _config = config;
    GameConfig::lsIp = host;
    GameConfig::lsPort = port;
    if (config.reviewVersion == GlobalFunction::GetAppVersion()) {
        GlobalFunction::isBlock = true;
        GameConfig::UseReviewImages();
    }
    return true;
}

void LoginController::OnWebConfigFailed() {
    // The count comes first in the condition, so it rises even while the popup is in charge. From
    // the fourth failure on, no popup is opened until Reset.
    if (++_failures <= kReportedFailures && !ReconnectPopup::IsInCharge())
        PopupManager::Instance().ShowReconnectPopup(ReconnectPopupType::GetWebConfig);
}

void LoginController::CheckWhiteList(int32_t maintenanceNumber) {
    // Started outside _step, so a notice during play neither stops a running step nor makes IsBusy
    // true.
    StartRoutine(DoGetWhiteList(maintenanceNumber, false));
}

Routine LoginController::DoGetWhiteList(int32_t maintenanceNumber, bool startingUp) {
    const WebApi::Fields fields{{"cid", GlobalFunction::GetDeviceCID()},
                                {"no", maintenanceNumber},
                                {"lang", Preferences::GetInt(GameConfig::KEY_INTRO_LANGUAGE, 1)}};
    const WebAnswer answer = co_await ConfigApi::Call(ConfigApi::Operation::WhiteList, fields);

    PopupManager& popups = PopupManager::Instance();
    const JsonReader in = answer.Reader();
    const QString start = in.Text("down_start");
    const QString end = in.Text("down_end");
    const QString message = in.Text("txt");
    // An answer that lacks one of its keys is a failure too: ending there would leave the player on the intro for
    // good, with neither the game nor the notice.
    if (!answer.Succeeded() || !in.IsUsable()) {
        popups.ShowMaintenancePopup(_config.maintenanceStart, _config.maintenanceEnd, {});
        co_return;
    }
    _config.maintenanceStart = start;
    _config.maintenanceEnd = end;

    // Qt gives 0 when either date is invalid, so an unreadable start counts as already begun.
    const int64_t msUntilStart = GlobalFunction::GetCurrentUTCTime().msecsTo(GlobalFunction::ParseDateTime(start));
    // No message means the device may play: at the start the version gate comes next, later there
    // is nothing to do.
    if (message.isEmpty()) {
        if (startingUp)
            CallCheckAppVersion();
    } else if (msUntilStart > 0) {
        // Whole minutes, rounded down: 150000 ms gives 2, and less than a minute gives 0.
        popups.ShowSystemMessage(Terms::Format("maintenance_before_msg", msUntilStart / 60'000), kNoticeDisplayTime);
    } else {
        popups.ShowMaintenancePopup(start, end, message);
    }
}

void LoginController::CallCheckAppVersion() {
    JQDebug::Log("LoginController", "CallCheckAppVersion");
    // No store stands behind the desktop build.
    const UpdateNeed need = GlobalFunction::IsInWinOS()
                                ? UpdateNeed::None
                                : StartUpGates::CheckAppVersion(GlobalFunction::GetAppVersion(),
                                                                _config.recommendedVersion, _config.forcedVersion);
    // A recommended update stops the road here just as a forced one does. Going on then takes a
    // call of CallCheckdailyBonusVersion from outside.
    if (need == UpdateNeed::None)
        CallCheckdailyBonusVersion();
    else
        PopupManager::Instance().ShowForceUpdatePopup(static_cast<int32_t>(need));
}

void LoginController::CallCheckdailyBonusVersion() {
    JQDebug::Log("LoginController", "CallCheckdailyBonusVersion");
    RunStep(RefreshTables());
}

// The login server is connected to once, by whichever asks first: a refused table or the end of the refresh.
Routine LoginController::RefreshTables() {
    // Shared, since the copy of moveOn given to the tables has to see the same flag as the call
    // below. exchange returns the old value, so only the first call sets the state.
    const auto movedOn = std::make_shared<bool>(false);
    const auto moveOn = [movedOn] {
        if (!std::exchange(*movedOn, true))
            GoTo(State::Check_AssetBundleVersion);
    };
    co_await _tables.Refresh(_config.dailyBonusVersion, moveOn);
    moveOn();
}
