#pragma once

#include "sdk/Info.h"
#include "sdk/Result.h"

#include <QDateTime>
#include <QMap>
#include <vector>

// The SDK's start-up, the signed-in player, and the account-wide operations that belong to no one provider.
namespace sarveth::Util {

inline const QString Version = "1.0.0";

// Set by a sign-in and empty again after LogOut.
inline QString PlayfabID;
inline sarveth::PlayerCIDInfo PlayerCIDInfo;

// The device's public and local addresses. The public one is empty until its lookup has answered.
inline QString GetIP;
inline QString GetLocalIP;

// Starts the SDK. Gives the plug-in's answer to the registration of the callback object.
bool CreateSarvethGameObject(Zone zone);
Zone GetZone();

// These two always answer, once; after a failure with an empty record.
void GetCountry(Callback<CountryInfo> callback);
void GetPlayerCIDInfo(Callback<sarveth::PlayerCIDInfo> callback);

// Every entry becomes a statistic of the player.
void SetSegmentData(const QMap<QString, int32_t>& segments, Callback<Result> callback);
void SetGameDataToAndroid(const QString& playerId, const QString& titleId);

// Signs out of these providers and of the back end, once the back end has taken the "logout" entry.
void LogOut(std::vector<Platform> platforms);
// The sign-in that the Android store wants before a purchase.
void LoginToDevicePlatform(Callback<DeviceLoginInfo> callback);

QDateTime ToSeoulTime(const QDateTime& utc);

} // namespace sarveth::Util
