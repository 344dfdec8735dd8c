#pragma once

#include "sdk/Result.h"

namespace sarveth {

enum class PushPlatform : int32_t { Google = 0, IOS = 1, None = 100 };
enum class PushOption : int32_t { Off = 0, On = 1, Error = 100 };

struct PushResult : Result {
    QString ToString() const;

    PushOption SetPushOption = PushOption::Error;
    QString PushToken; // a secret
};

// Registers the device for notifications, and keeps the player's switch as a statistic at the back end. Until an
// Initialize with a supported platform, everything fails with the detail code of RegistPushFirst.
namespace Push {

// After every sign-in. Turns the switch on, unless the player has turned it off.
void Initialize(PushPlatform platform);
void Initialize();
bool GetPushInterface();

// The callback is kept, and hears of later changes and registrations too, until another one is given.
void SetPushNotification(PushOption option, Callback<PushResult> callback = {});
void GetPushNotification(Callback<PushResult> callback);
void GetPushToken(Callback<PushResult> callback);
void SendPushNotification(const QString& playerId, const QString& title, const QString& message);

} // namespace Push

// Receives the plug-in's push messages.
namespace SarvethPushObject {

inline const QString Name = "SarvethPushObject";

void OnGetFCMToken(const QString& token);
void OnIOSRegisterPush(const QString& token);

} // namespace SarvethPushObject
} // namespace sarveth
