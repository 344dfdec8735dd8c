/*
 * Builds the SDK's service objects together on the first Get, hands out the same set afterwards,
 * and passes postponed calls to SarvethGameObject.
 */
#include "sdk/Services.h"

#include "sdk/auth/SignInServices.h"
#include "sdk/gallery/ImagePicker.h"
#include "sdk/iap/StoreService.h"
#include "sdk/native/DesktopPlugin.h"
#include "sdk/native/SarvethGameObject.h"

namespace sarveth {

// The initializers must keep the order in which Services declares its fields, as C++ requires of
// designated initializers.
Services& Services::Get() {
    // Never destroyed: the plug-in holds routines and sockets, which must not end after the application has.
    static Services& services = *new Services{
        .plugin = std::make_unique<DesktopPlugin>(),
        .social = std::make_unique<SocialSignIn>(),
        .google = std::make_unique<GoogleSignIn>(),
        .iosGoogle = std::make_unique<IosGoogleSignIn>(),
        .googlePlayStore = std::make_unique<StoreService>("google"),
        .appleStore = std::make_unique<StoreService>("apple"),
        .attribution = std::make_unique<InstallAttribution>(),
        .imagePicker = std::make_unique<FileImagePicker>(),
    };
    return services;
}

// The call may run after the caller has returned, so it should not capture the caller's locals by
// reference.
void Later(std::function<void()> call) {
    SarvethGameObject::Instance().After(0, std::move(call));
}

} // namespace sarveth
