#include "app/Client.h"

#include "engine/Stage.h"
#include "engine/services/Settings.h"

void OpenFirstScene() {
    const auto& settings = Settings::Get();
    Scenes::Load(settings.developer && settings.fakeTable ? "Veltrane_FakeTable" : "Veltrane_Start");
}
