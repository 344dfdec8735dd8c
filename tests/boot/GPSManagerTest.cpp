/*
 * Drives one GPSManager through its two sources of a position, a web look-up and a phone's
 * location service. In both, LoadGPSInfo starts an attempt and stepping the application finishes
 * it, after which either the complete or the time-out flag is set. The manager is a singleton, so
 * results of one attempt could leak into the next, which the cases check for.
 */
#include "boot/device/GPSManager.h"
#include "engine/Application.h"
#include "engine/services/Settings.h"
#include "framework/PopupManager.h"
#include "tests/support/FakeWebServer.h"

#include <gtest/gtest.h>

namespace {

// Asking grants the permission at once, and the status stays at Initializing until a case changes
// it, so the case decides when a fix arrives.
struct FakePhone final : LocationService {
    bool HasPermission() const override { return permitted; }
    void RequestPermission() override { permitted = true; }
    bool IsEnabledByUser() const override { return true; }
    Status GetStatus() const override { return status; }
    GeoPosition LastPosition() const override { return {37.5, 127}; }

    bool permitted = false;
    Status status = Status::Initializing;
};

} // namespace

TEST(GPSManager, ALookUpNeverLeavesThePreviousPositionAndEveryFailureIsATimeOut) {
    FakeWebServer server;
    ASSERT_FALSE(Settings::Load({{"geolocation", server.Url("/geo")}, {"keys.geolocation", "abc"}}));
    GPSManager& gps = GPSManager::Instance();
    // The order matters: the null answer follows a good one, so a longitude of -0.25 left over
    // from the first would show. Numbers sent as strings are accepted too.
    const std::pair<const char*, double> answers[] = {{R"({"latitude": 51.5, "longitude": -0.25})", -0.25},
                                                      {R"({"latitude": null, "longitude": null})", 0},
                                                      {R"({"latitude": "1.5", "longitude": "103.75"})", 103.75}};
    for (const auto& [answer, longitude] : answers) {
        server.Answer("/geo", answer);
        gps.LoadGPSInfo();
        // Both flags must be down again before the answer is handled, even though the previous
        // round raised one of them.
        EXPECT_FALSE(gps.IsLoadComplete() || gps.IsTimeout());
        FinishWebCalls();
        EXPECT_EQ(gps.IsLoadComplete(), longitude != 0) << answer;
        EXPECT_EQ(gps.IsTimeout(), longitude == 0) << answer;
        EXPECT_EQ(gps.GetLongititude(), longitude);
        Application::StepSeconds(0.1);
        EXPECT_FALSE(PopupManager::Instance().IsShowLoadingUI());
    }
    EXPECT_EQ(server.requests.at(0).body, "access_key=abc");
}

TEST(GPSManager, APhoneAsksForPermissionThenWaitsTenSecondsForAFix) {
    ASSERT_FALSE(Settings::Load({{"system", "android"}}));
    GPSManager& gps = GPSManager::Instance();
    gps.device = std::make_unique<FakePhone>();
    // The first check finds no permission, asks for it and reports false; only the second sees
    // what was granted.
    EXPECT_FALSE(gps.CheckEnableGPS());
    EXPECT_TRUE(gps.CheckEnableGPS());

    gps.LoadGPSInfo();
    // Nine seconds are within the wait, and two more make eleven, past its ten-second end.
    Application::StepSeconds(9);
    EXPECT_FALSE(gps.IsTimeout());
    Application::StepSeconds(2);
    EXPECT_TRUE(gps.IsTimeout());

    // A new attempt has to clear the time-out that the last one left.
    gps.LoadGPSInfo();
    static_cast<FakePhone&>(*gps.device).status = LocationService::Status::Running;
    Application::StepSeconds(1.1);
    EXPECT_TRUE(gps.IsLoadComplete() && !gps.IsTimeout());
    EXPECT_EQ(gps.GetLatitude(), 37.5);

    // The plain base service cannot give a position, so the check fails and tells the player in a
    // message box.
    gps.device = std::make_unique<LocationService>();
    EXPECT_FALSE(gps.CheckEnableGPS());
    EXPECT_TRUE(PopupManager::Instance().GetInstantiatePopup(PopupType::MessageBox));
}
