/*
 * Finds the player's position and reports the outcome in two flags that callers poll. LoadGPSInfo
 * clears the state and starts Load, which shows the loading overlay while one reader runs: the web
 * lookup on Windows, the device's location service elsewhere. A reader sets _isLoadComplete only
 * once it has stored a position, and Load turns every other ending into _isTimeout.
 */
#include "boot/device/GPSManager.h"

#include "boot/DataConstants.h"
#include "engine/services/Http.h"
#include "engine/services/Settings.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"

#include <cmath>

namespace {

constexpr auto logPrefix = "GPSManager";
// Shorter than the loading overlay's patience, so that the player is told about the location and not the network.
constexpr int waitSeconds = 10;

// The service may send a coordinate as a number or as text.
std::optional<double> ReadDegrees(const QJsonValue& value, double limit) {
    bool isNumber = value.isDouble();
    const double degrees = isNumber ? value.toDouble() : value.toString().toDouble(&isNumber);
    return isNumber && std::abs(degrees) <= limit ? std::optional(degrees) : std::nullopt;
}

} // namespace

bool GPSManager::CheckEnableGPS() {
    const Settings::System system = Settings::Get().system;
    if (system == Settings::System::Windows)
        return true;

    const bool isAndroid = system == Settings::System::Android;
    if (isAndroid && !device->HasPermission()) {
        JQDebug::Log(logPrefix, "RequestUserPermission - FineLocation");
        device->RequestPermission();
        // The request is not waited for, so the caller has to ask again once the player has
        // answered it.
        return false;
    }
    if (device->IsEnabledByUser())
        return true;
    PopupManager::Instance().ShowMessageBox(
        E_MESSAGEBOX_TYPE::OK, {}, Terms::Get(isAndroid ? "android_gps_set2" : "clubgame_ingame_gps_ios_Sollu"));
    return false;
}

void GPSManager::LoadGPSInfo() {
    // Stopped before the reset, so that an earlier load cannot store its position or flags over
    // the cleared ones.
    StopAllRoutines();
    _position = {};
    _isLoadComplete = _isTimeout = false;
    StartRoutine(Load());
}

Routine GPSManager::Load() {
    PopupManager::Instance().ShowLoadingUIWaitingForResponse(DataConstants::MAX_RESPONSE_WAIT_TIME);
    Routine read = Settings::Get().system == Settings::System::Windows ? LookUpByAddress() : ReadDevice();
    co_await read;
    // Until the reader ends both flags are false, which means still loading; from here on exactly
    // one is true.
    _isTimeout = !_isLoadComplete;
    PopupManager::Instance().HideLoadingUI();
}

Routine GPSManager::ReadDevice() {
    if (!device->IsEnabledByUser()) {
        JQDebug::Log(logPrefix, "GPS Option is disable");
        co_return;
    }
    device->Start();
    int waits = 0;
    // The status is looked at before each wait: a service ready at the third look leaves with
    // waits at 2. A count of 10 means that every look found it still initializing.
    for (; waits < waitSeconds && device->GetStatus() == LocationService::Status::Initializing; ++waits)
        co_await Seconds(1);

    if (waits == waitSeconds) {
        JQDebug::Log(logPrefix, "Timed out");
        co_return;
    }
    if (device->GetStatus() == LocationService::Status::Failed) {
        JQDebug::Log(logPrefix, "Unable to determine device location");
        co_return;
    }
    // Running is the only status left here.
    _position = device->LastPosition();
    _isLoadComplete = true;
    JQDebug::Log("DoGetGPSInfo", "LoadComplete");
    device->Stop();
}

Routine GPSManager::LookUpByAddress() {
    const QString key = Settings::Get().geolocationKey;
    // Encoded so that a character such as & or + in the key cannot break up the query.
    const QString url = Settings::Get().geolocation + "?access_key=" + QUrl::toPercentEncoding(key);
    const Http::Form form{{"access_key", key}};
    const HttpResponse response = co_await Http::PostForm(url, form, waitSeconds);

    const QJsonObject answer = response.Json();
    const auto latitude = ReadDegrees(answer["latitude"], 90);
    const auto longitude = ReadDegrees(answer["longitude"], 180);
    // The service can answer without usable coordinates, so a response that arrived is logged as
    // "no position". One good coordinate is not enough.
    if (!response.Ok() || !latitude || !longitude) {
        JQDebug::Log(logPrefix, "Response error {0}", response.Ok() ? "no position" : response.error);
        co_return;
    }
    // Altitude, accuracy and time stamp become 0, as the lookup supplies none.
    _position = {*latitude, *longitude};
    _isLoadComplete = true;
}
