#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

// Fetches a new version of the app and hands it to the system's installer, if it is signed like the running one.
// After any failure it offers the home page instead.
class APKDownloader final : public Behaviour {
public:
    void Start_APKDownLoad(const QString& address);

private:
    void ShowProgress(int64_t received, int64_t total) const;
    bool installApp();
    void SetButtonEvent_Confirm();
    void SetButtonEvent_GotoHomePage();

    UI_FIELD(Label, _text);
    UI_FIELD(Gauge, _slider);
    UI_FIELD(Button, _funcButton);
};
