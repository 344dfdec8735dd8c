#pragma once

#include "framework/JQMonoSingleton.h"

namespace sarveth {

// Routes the plug-in's web-view messages. It also fetches the advertising id and logs the app's pauses.
class SarvethGameObject final : public JQMonoSingleton<SarvethGameObject> {
public:
    static inline const QString Name = "SarvethGameObject";

    void Callback(const QString& text);

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

} // namespace sarveth
