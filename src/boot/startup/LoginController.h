#pragma once

// The web half of the start-up: the content-server race, the configuration file, the web configuration with its
// maintenance and version gates, and the cached tables. Each step ends by setting LoginManager's next state.
// One step runs at a time and starting one abandons the one before, so no late answer can move a newer pass on.
// Every call has a time-out.

#include "boot/startup/CachedTables.h"
#include "engine/Owner.h"

struct WebAnswer;

class LoginController final : public Owner {
public:
    // A new pass begins.
    void Reset();
    bool IsBusy() const { return _step.IsRunning(); }

    void Call_CheckFastCDN();
    void Call_ConfigDownload();
    void Call_WebConfig_sync();
    // The rest of the road after the version gate.
    void CallCheckdailyBonusVersion();

    // For a maintenance notice from the login server. A device on the white list just plays on.
    void CheckWhiteList(int32_t maintenanceNumber);

    CachedTables& Tables() { return _tables; }

    static QString MakeDownloadURL();
    // Applies the configuration file to GameConfig. False, with nothing changed, when it has no server section.
    static bool ParseGameConfig(const QString& xml);

private:
    struct WebConfig {
        int32_t dailyBonusVersion = 0;
        int32_t maintenanceNumber = 0;
        QString maintenanceStart, maintenanceEnd;
        QString recommendedVersion, forcedVersion, reviewVersion;
    };

    void RunStep(Routine step);
    Routine RaceContentServers();
    Routine DoDownloadGameConfig();
    Routine DoGetWebConfig_Sync();
    bool ApplyWebConfig(const WebAnswer& answer);
    void OnWebConfigFailed();
    Routine DoGetWhiteList(int32_t maintenanceNumber, bool startingUp);
    void CallCheckAppVersion();
    Routine RefreshTables();

    CachedTables _tables;
    WebConfig _config;
    RoutineHandle _step;
    int _failures = 0;             // of the web configuration, in this pass
    bool _isCheckComplete = false; // a content server has won the race of this run
};
