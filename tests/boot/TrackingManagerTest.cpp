/*
 * Puts a recording service behind TrackingManager and compares the events that reach it. Some
 * events go out once, some on a certain call and some every time, so the manager's counters decide
 * what is sent. The advertising id takes the other direction: the service answers through a
 * callback, and the manager keeps the id only with consent.
 */
#include "boot/device/TrackingManager.h"

#include <gtest/gtest.h>

namespace {

// The callback is stored instead of being answered, so a case chooses when and how to reply.
// Events become plain strings of the name and the values joined by commas, without the value
// names.
struct RecordingService final : AttributionService {
    void RequestAdvertisingId(std::function<void(const QString&, bool, const QString&)> answer) override {
        answerId = answer;
    }
    void SendAttributionEvent(const QString& name, const Values& values) override {
        events.push_back((name + ':' + values.values().join(',')).toStdString());
    }

    std::function<void(const QString&, bool, const QString&)> answerId;
    std::vector<std::string> events;
};

// The manager owns the service, so the returned reference is good only until another one is
// installed. The cast holds because the line before put this type there.
RecordingService& Record() {
    TrackingManager::Instance().Initialize(std::make_unique<RecordingService>());
    return static_cast<RecordingService&>(TrackingManager::Instance().Service());
}

} // namespace

TEST(TrackingManager, OnceOnlyAndCountedEventsAreSentOnTheirCall) {
    RecordingService& service = Record();
    TrackingManager& tracking = TrackingManager::Instance();
    // One row for each call. The ring game event comes on the third call and the freeroll event on
    // the fourth, while the level event depends on the level passed in, here 5.
    const std::vector<std::string> expected[] = {
        {"Complete_Registration:ID", "Registration:ID", "game_Hand:NLH"},
        {"Registration:ID"},
        {"Registration:ID", "ringgame_play3:NLH"},
        {"Registration:ID", "freeroll_play3:TRUE"},
        {"Registration:ID", "level_5:5"},
    };
    for (int call = 1; call <= 5; ++call) {
        tracking.Tracking_Complete_Registration("ID");
        tracking.Tracking_Game_Hand("NLH");
        tracking.Tracking_Ringgame_play3("NLH");
        tracking.Tracking_Freeroll_play3();
        tracking.Tracking_levelup(call);
        // Taking the list and leaving an empty one keeps each comparison to the events of its own
        // call.
        EXPECT_EQ(std::exchange(service.events, {}), expected[call - 1]) << "call " << call;
    }
}

TEST(TrackingManager, RevenueIsExactAndTheAdvertisingIdNeedsConsent) {
    RecordingService& service = Record();
    TrackingManager& tracking = TrackingManager::Instance();
    // Prices are in hundredths: 1200 becomes 12, 490 becomes 4.9 and 405 keeps its inner zero as
    // 4.05.
    for (const int64_t price : {1200, 490, 405})
        tracking.Tracking_InAppPurchase(price, 2);
    EXPECT_EQ(service.events,
              (std::vector<std::string>{"af_purchase:USD,1,12", "af_purchase:USD,1,4.9", "af_purchase:USD,1,4.05"}));

    // The manager must have asked for the id by now, as calling an empty std::function throws. An
    // id that comes without consent is dropped.
    service.answerId("ad-1", false, {});
    EXPECT_EQ(tracking.GetADID(), "");
    service.answerId("ad-1", true, {});
    EXPECT_EQ(tracking.GetADID(), "ad-1");
}
