#pragma once

#include "framework/JQMonoSingleton.h"

#include <memory>

struct GeoPosition {
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
    float horizontalAccuracy = 0;
    double timeStamp = 0;
};

// A phone's location service. This build has none: the base class is one that the player has switched off.
class LocationService {
public:
    enum class Status { Initializing, Running, Failed };

    virtual ~LocationService() = default;
    // Android's fine-location permission.
    virtual bool HasPermission() const { return true; }
    virtual void RequestPermission() {}
    virtual bool IsEnabledByUser() const { return false; }
    virtual void Start() {}
    virtual void Stop() {}
    virtual Status GetStatus() const { return Status::Failed; }
    virtual GeoPosition LastPosition() const { return {}; }
};

// The player's position, for games that are restricted by location: from the device on phones, otherwise from the
// geolocation service. Ask CheckEnableGPS, call LoadGPSInfo, then wait for IsLoadComplete or IsTimeout; one of them
// always comes, since every failure counts as a time-out.
class GPSManager final : public JQMonoSingleton<GPSManager> {
public:
    // When false, the player has been asked for the permission or told how to switch location on.
    bool CheckEnableGPS();
    void LoadGPSInfo();

    bool IsLoadComplete() const { return _isLoadComplete; }
    bool IsTimeout() const { return _isTimeout; }
    double GetLatitude() const { return _position.latitude; }
    double GetLongititude() const { return _position.longitude; }

    std::unique_ptr<LocationService> device = std::make_unique<LocationService>();

private:
    Routine Load();
    Routine ReadDevice();
    Routine LookUpByAddress();

    GeoPosition _position;
    bool _isLoadComplete = false;
    bool _isTimeout = false;
};
