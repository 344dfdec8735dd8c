#include "app/Client.h"

#include "desktop/DesktopEdition.h"
#include "desktop/table/TableWarmUp.h"
#include "desktop/windows/DesktopWindows.h"
#include "engine/Stage.h"
#include "engine/services/Settings.h"

#include <QCoreApplication>

void OpenFirstScene() {
    // A host that did not start the edition from its own command line is the lobby.
    desktop::StartEdition({QCoreApplication::applicationFilePath()});
    DesktopWindows::Start();
    if (desktop::CurrentEdition() == desktop::Edition::Table) {
        Scenes::Load(desktop::kTableScene);
        return desktop::TableWarmUp::Start();
    }
    const auto& settings = Settings::Get();
    Scenes::Load(settings.developer && settings.fakeTable ? "Veltrane_FakeTable" : "Veltrane_Start");
}
