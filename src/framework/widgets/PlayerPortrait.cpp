#include "framework/widgets/PlayerPortrait.h"

#include "boot/GameConfig.h"
#include "boot/device/WebLoadTextureManager.h"
#include "engine/Widgets.h"
#include "engine/services/Paths.h"
#include "framework/GlobalFunction.h"

#include <QFile>

REGISTER_BEHAVIOUR(PlayerPortrait);

namespace {

// The name comes from the server, which may know avatars that this version does not.
QString BuiltInSprite(QString imageName) {
    imageName.remove(".png").remove(".jpg");
    const bool known =
        Paths::IsPlainFileName(imageName) && QFile::exists(Paths::Share("ui/sprites/avata/" + imageName + ".svg"));
    return known ? imageName : QString();
}

} // namespace

void PlayerPortrait::SetAvatar(const QString& imageName) {
    const bool custom = !imageName.isEmpty() && GlobalFunction::IsCustomAvatarImage(imageName);
    if (imageName == _imageName && !custom)
        return;
    // Also for a built-in avatar: a download still under way for the previous player would arrive later and cover it.
    Clear();
    _imageName = imageName;
    if (!custom) {
        Root().As<Image>().SetSprite(BuiltInSprite(imageName));
        return;
    }
    _isShowCustomImage = true;
    if (IsActive())
        ShowCustomAvatar();
}

void PlayerPortrait::ShowCustomAvatar() {
    if (std::exchange(_isShowCustomImage, false))
        _load = WebLoadTextureManager::Instance().LoadTextrueByKey(
            this, _imageName, GameConfig::userimage_url,
            [this](const QString& file) { Root().As<Image>().SetFile(file); });
}

void PlayerPortrait::Clear() {
    _load.Stop();
    _isShowCustomImage = false;
    _imageName.clear();
    Root().As<Image>().Clear();
}

void PlayerPortrait::PlayPortraitFlickering(bool flicker) {
    _flicker.Stop();
    _goPortraitBlink.SetActive(false);
    if (flicker)
        _flicker = StartRoutine(Flicker());
}

Routine PlayerPortrait::Flicker() {
    for (bool lit = true;; lit = !lit) {
        _goPortraitBlink.SetActive(lit);
        co_await Seconds(0.5);
    }
}
