#pragma once

#include "framework/JQMonoSingleton.h"

#include <QMap>
#include <QString>
#include <functional>
#include <memory>

// The install-attribution service and the social network's app-event log. This build has neither: the base class
// never answers and delivers nothing.
class AttributionService {
public:
    using Values = QMap<QString, QString>;

    virtual ~AttributionService() = default;
    // Starts both services, collecting no hardware identifier, and reports the app as active.
    virtual void Start(const QString& /*developerKey*/, const QString& /*storePackage*/,
                       std::function<void(bool isFirstLaunch)>) {}
    // The error text is empty when the id was read.
    using OnAdvertisingId = std::function<void(const QString& id, bool trackingEnabled, const QString& error)>;
    virtual void RequestAdvertisingId(OnAdvertisingId) {}
    virtual void SendAttributionEvent(const QString& /*name*/, const Values&) {}
    virtual void SendSocialEvent(const QString& /*name*/, const Values&) {}
};

// Reports the player's way through the game. The once-only and counted events go by the installation, not the account.
class TrackingManager final : public JQMonoSingleton<TrackingManager> {
public:
    // Starts the service and uses it from now on.
    void Initialize(std::unique_ptr<AttributionService> service);
    AttributionService& Service() { return *_service; }

    // Empty unless the player allows tracking.
    const QString& GetADID() const { return _adid; }
    bool IsFirstLaunch() const { return _isFirstLaunch; }

    // The price is in hundredths; currency 1 is KRW, any other USD.
    void Tracking_InAppPurchase(int64_t price, int currency);
    void Tracking_Login(const QString& info) { Send("Login", info); }
    void Tracking_levelup(int level);
    void Tracking_Reward_Purchase(const QString& data) { Send("Reward_Purchase", data); }
    void Tracking_Create_Club() { Send("Create_Club"); }
    void Tracking_Join_Club() { Send("Join_Club"); }
    void Tracking_Complete_Join_Club() { Send("Complete_Join_Club"); }

    void Tracking_Complete_Registration(const QString& info);
    void Tracking_StartTutorial() { SendOnce("Start_Tutorial"); }
    void Tracking_SkipTutorial() { SendOnce("Skip_Tutorial"); }
    void Tracking_CompleteTutorial();
    void Tracking_Game_First(const QString& info) { SendOnce("game_first", info); }
    void Tracking_Game_Sit(const QString& info) { SendOnce("game_Sit", info); }
    void Tracking_Game_Hand(const QString& info) { SendOnce("game_Hand", info); }
    void Tracking_Play_first(const QString& info) { SendOnce("play_first", info); }

    void Tracking_Ringgame_play3(const QString& info) { SendOnCall(3, "ringgame_play3", info); }
    void Tracking_Freeroll_play3() { SendOnCall(4, "freeroll_play3"); }
    void Tracking_Tournament_play3() { SendOnCall(4, "tournament_play3"); }

private:
    void Awake() override { Initialize(std::make_unique<AttributionService>()); }

    void Send(const QString& event, const QString& value = "TRUE");
    void SendOnce(const QString& event, const QString& value = "TRUE");
    void SendOnCall(int call, const QString& event, const QString& value = "TRUE");

    std::unique_ptr<AttributionService> _service;
    bool _isFirstLaunch = false;
    QString _adid;
};
