#pragma once

#include "engine/Behaviour.h"

// A player's picture, built in or downloaded; its template is the kit's Portrait. A download waits until the portrait
// is on screen, and the silhouette shows until it has come.
class PlayerPortrait final : public Behaviour {
public:
    void SetAvatar(const QString& imageName);
    // Starts a download that SetAvatar put off. Coming on screen does so too.
    void ShowCustomAvatar();
    void Clear();
    void PlayPortraitFlickering(bool flicker);

private:
    void OnEnable() override { ShowCustomAvatar(); }
    void OnDisable() override { PlayPortraitFlickering(false); }
    Routine Flicker();

    UI_FIELD(Node, _goPortraitBlink);

    QString _imageName;
    RoutineHandle _load;
    RoutineHandle _flicker;
    bool _isShowCustomImage = false;
};
