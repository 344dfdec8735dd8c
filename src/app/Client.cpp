#include "app/Client.h"

#include "engine/Stage.h"

void OpenFirstScene() {
    Scenes::Load("Veltrane_Start");
}
