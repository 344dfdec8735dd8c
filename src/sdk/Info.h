#pragma once

#include <QString>
#include <cstdint>

namespace sarveth {

// The sign-in providers. Device is the guest; UserID is a user name with a password.
enum class Platform : int32_t { Google, FaceBook, EMail, Device, IosGameCenter, UserID, IosGoogle };

enum class Zone : int32_t { QA, REAL };

struct CountryInfo {
    QString CountryCode;
    QString CountryCurrency; // the back end never gives one
    QString ContinentCode;
};

struct PlayerDeviceIDInfo {
    QString AndroidDeviceID;
    QString IOSDeviceID;
};

// The ids linked to an account; each is empty without such a link.
struct PlayerCIDInfo {
    QString GetCID(Platform platform) const {
        switch (platform) {
        case Platform::Google: return GoogleID;
        case Platform::FaceBook: return FaceBookID;
        case Platform::EMail: return EmailID;
        case Platform::Device: return DeviceID;
        case Platform::IosGameCenter: return IosGameCenterID;
        case Platform::UserID: return UserID;
        default: return {};
        }
    }

    QString PID;
    QString DeviceID;
    QString EmailID;
    QString FaceBookID;
    QString GoogleID;
    QString IosGameCenterID;
    QString UserID;
    PlayerDeviceIDInfo DeviceIDInfo;
};

struct DeviceLoginInfo {
    Platform DevicePlatform = Platform::Google;
    bool IsLoginSuccess = false;
    QString Error;
};

} // namespace sarveth
