/*
 * Turns game events into calls on the attribution service that the manager owns, with a copy to
 * the social log for some of them. Once-only and counted events keep their state in Preferences
 * under one key prefix, so it outlasts a restart. Initialize has to run before an event is sent,
 * because the sends use the service pointer without testing it.
 */
#include "boot/device/TrackingManager.h"

#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "framework/JQDebug.h"

namespace {

constexpr auto UNIQUE_KEY = "UNIQUE_TRACKING_KEY_";

// Tests and marks in one step. The mark is written before the caller sends, so a later call with
// the same name answers false whatever became of the delivery.
bool IsFirstTime(const QString& event) {
    if (Preferences::HasKey(UNIQUE_KEY + event))
        return false;
    Preferences::SetString(UNIQUE_KEY + event, "TRUE");
    return true;
}

// "12", "4.9", "4.99".
QString RevenueText(int64_t hundredths) {
    // 405 gives "4.05": the two-digit padding keeps the zero. 490 is first written "4.90" and then
    // loses its last digit.
    const int64_t cents = hundredths % 100;
    if (cents == 0)
        return QString::number(hundredths / 100);
    return Format("{0}.{1:D2}", hundredths / 100, cents).chopped(cents % 10 == 0 ? 1 : 0);
}

} // namespace

void TrackingManager::Initialize(std::unique_ptr<AttributionService> service) {
    _service = std::move(service);
    _service->Start(Settings::Get().attributionKey, Settings::Get().storePackage, [this](bool isFirstLaunch) {
        _isFirstLaunch = isFirstLaunch;
        JQDebug::Log("GetIsFirstLaunch", "isFirstLanch - called CallBack{0}", isFirstLaunch);
    });
    _service->RequestAdvertisingId([this](const QString& id, bool trackingEnabled, const QString&) {
        if (!trackingEnabled)
            return;
        _adid = id;
        JQDebug::Log("reqADID ", "Get Success _adid :{0}", id);
    });
}

void TrackingManager::Tracking_InAppPurchase(int64_t price, int currency) {
    _service->SendAttributionEvent(
        "af_purchase",
        {{"af_currency", currency == 1 ? "KRW" : "USD"}, {"af_revenue", RevenueText(price)}, {"af_quantity", "1"}});
}

void TrackingManager::Tracking_levelup(int level) {
    // Nothing is remembered here, so a repeated call with level 5 reports it again.
    if (level != 5 && level != 10 && level != 15 && level != 20)
        return;
    const QString event = Format("level_{0}", level);
    _service->SendAttributionEvent(event, {{"level_", QString::number(level)}});
    _service->SendSocialEvent(event, {});
}

void TrackingManager::Tracking_Complete_Registration(const QString& info) {
    if (const QString event = "Complete_Registration"; IsFirstTime(event)) {
        _service->SendAttributionEvent(event, {{event, info}});
        _service->SendSocialEvent("fb_mobile_complete_registration", {{"fb_registration_method", info}});
    }
    // Outside the once-only test, so it goes out on every call, the first included.
    _service->SendAttributionEvent("Registration", {{"Registration", info}});
}

void TrackingManager::Tracking_CompleteTutorial() {
    if (const QString event = "Complete_Tutorial"; IsFirstTime(event)) {
        _service->SendAttributionEvent(event, {{event, "TRUE"}});
        _service->SendSocialEvent("fb_mobile_tutorial_completion", {});
    }
}

void TrackingManager::Send(const QString& event, const QString& value) {
    _service->SendAttributionEvent(event, {{event, value}});
    _service->SendSocialEvent(event, {});
}

void TrackingManager::SendOnce(const QString& event, const QString& value) {
    if (IsFirstTime(event))
        Send(event, value);
}

void TrackingManager::SendOnCall(int call, const QString& event, const QString& value) {
    // With call = 3 and a stored count of 0, two calls store 1 and 2 silently, the third stores 3
    // and sends, and later ones return here. IsFirstTime keeps text under the same prefix, so an
    // event name must belong to one scheme only.
    const int calls = Preferences::GetInt(UNIQUE_KEY + event);
    if (calls >= call)
        return;
    Preferences::SetInt(UNIQUE_KEY + event, calls + 1);
    if (calls + 1 == call)
        Send(event, value);
}
