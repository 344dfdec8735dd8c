#pragma once

#include "framework/JQMonoSingleton.h"

#include <QString>
#include <functional>

// Pictures from the image servers, kept as files in the data folder. The callback gets the path of a file that holds
// a valid picture: inside the call when it is cached, later when it has to be fetched, and never after a failure or
// once the owner is gone. Stop the previous load before starting another for the same widget.
class WebLoadTextureManager final : public JQMonoSingleton<WebLoadTextureManager> {
public:
    using Callback = std::function<void(const QString& file)>;

    // Banners and live-event pictures, which are kept until the month changes.
    RoutineHandle LoadTextrue(Owner* owner, const QString& key, const QString& baseUrl, Callback callback);
    // Avatars and club marks, which are kept for one run. "12_34_7.jpg" is version 7 of 12_34 and evicts the last one.
    RoutineHandle LoadTextrueByKey(Owner* owner, const QString& key, const QString& baseUrl, Callback callback);

    // Empties the folders whose time is up. It runs when the manager is made.
    void Initialize();

private:
    void Awake() override { Initialize(); }
};
