#include "boot/SettingCommands.h"

#include "boot/AccountManager.h"
#include "boot/GameConfig.h"
#include "boot/GameSettingManager.h"
#include "boot/signin/SignInSession.h"
#include "engine/services/Preferences.h"
#include "engine/services/Terms.h"
#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "lobby/shell/LobbyController.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/lobby/LoginMessages.h"

#include <QJsonDocument>

namespace {

DataManager::Language AnsweredLanguage(const QString& settingData) {
    return static_cast<DataManager::Language>(QJsonDocument::fromJson(settingData.toUtf8())["language"].toInt());
}

// The language chosen on the intro screen wins over the account's, and becomes the account's.
struct Cmd_P_Setting_Data_INFO {
    static void Run(const P_Setting_Data_INFO& info) {
        JQDebug::Log("Cmd_P_Setting_Data_INFO", "RunCommand");
        AccountManager::Instance().uid = info.uid;
        GameSettingManager& settings = GameSettingManager::Instance();
        // Settings that could not be read must not be overwritten with this device's.
        if (!settings.Load(info.settingData))
            return;

        // Korean is not on offer, so there would be no way back to it: only a deliberate pick replaces it.
        if (settings.GetLanguage() == DataManager::Language::KO && !SignInSession::Instance().isLanguagePicked)
            Preferences::SetInt(GameConfig::KEY_INTRO_LANGUAGE, static_cast<int>(DataManager::Language::KO));

        const auto chosen = static_cast<DataManager::Language>(Preferences::GetInt(GameConfig::KEY_INTRO_LANGUAGE));
        if (chosen == settings.GetLanguage() || !Terms::SetLanguage(DataManager::LanguageName(chosen)))
            return;
        QJsonObject changed = settings.GetSettingData();
        changed["language"] = static_cast<int>(chosen);
        // The server keeps the text it is sent as the whole of the settings, so the bet presets go along: without
        // them a language change would reset the player's quick-bet buttons.
        if (!QJsonDocument::fromJson(info.settingData.toUtf8()).object().contains("auto_switch_table"))
            changed.remove("auto_switch_table");
        NetworkManager::Instance().lcs_P_Setting_Change_REQ(GameSettingManager::ToText(changed));
    }
};

struct Cmd_P_Setting_Change_RES {
    static void Run(const P_Setting_Change_RES& info) {
        JQDebug::Log("Cmd_P_Setting_Change_RES", "Cmd_P_Setting_Change_RES");
        DesktopLink* desktop = DesktopLink::Current();
        // A change asked for in a table window waits for the answer there, so the windows hear a refusal too; the
        // lobby alone says why, and comes to the front to say it.
        if (desktop && desktop->IsRefusalAtTable(info.errCd))
            return;
        if (desktop)
            desktop->RelayToAllTables(info);
        if (DesktopLink::ShowRefusal(info.errCd, "Cmd_P_Setting_Change_RES"))
            return;
        GameSettingManager& settings = GameSettingManager::Instance();
        if (!settings.Load(info.settingData))
            return;
        // A language that cannot be shown leaves the language chosen on the intro as it is.
        if (const DataManager::Language language = AnsweredLanguage(info.settingData);
            Terms::HasLanguage(DataManager::LanguageName(language)))
            Preferences::SetInt(GameConfig::KEY_INTRO_LANGUAGE, static_cast<int>(language));
        if (LobbyController* lobby = GameUIManager::Instance().GetLobbyUI())
            lobby->GetTableController()->StartUpdateList();
        // A table window's title is built again, in English whatever the language.
        if (desktop && desktop->IsTableProcess())
            desktop->RefreshTableTitle();
    }
};

} // namespace

void RegisterSettingRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Setting_Data_INFO::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Setting_Change_RES::Run, OverlayRule::Hide);
}
