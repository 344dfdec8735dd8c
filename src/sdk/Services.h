#pragma once

#include <QJsonObject>
#include <QString>
#include <functional>
#include <memory>

namespace sarveth {

class GoogleSignIn;
class ImagePicker;
class IosGoogleSignIn;
class NativePlugin;
class SocialSignIn;
class StoreFacility;

// The install-attribution service that hears the event log. The base class delivers nothing.
class InstallAttribution {
public:
    virtual ~InstallAttribution() = default;
    virtual void SendEvent(const QString& /*name*/, const QJsonObject& /*fields*/) {}
    virtual void SetPushToken(const QString& /*token*/) {}
};

// Everything that the SDK needs from the device and from other parties' libraries. This build has only the desktop
// plug-in; the rest answer that they are not available. A port, or a test, puts its own in their place. None is null.
struct Services {
    static Services& Get();

    std::unique_ptr<NativePlugin> plugin;
    std::unique_ptr<SocialSignIn> social;
    std::unique_ptr<GoogleSignIn> google;
    std::unique_ptr<IosGoogleSignIn> iosGoogle;
    std::unique_ptr<StoreFacility> googlePlayStore;
    std::unique_ptr<StoreFacility> appleStore;
    std::unique_ptr<InstallAttribution> attribution;
    std::unique_ptr<ImagePicker> imagePicker;
};

// Runs the call on the next frame: a service never answers inside the call that asked it.
void Later(std::function<void()> call);

// The prefix of the SDK's lines in the client's log.
inline constexpr auto kLog = "Sarveth";

} // namespace sarveth
