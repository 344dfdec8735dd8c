#include "app/Client.h"
#include "engine/Application.h"
#include "engine/services/Settings.h"

#include <cstdio>

int main(int argc, char** argv) {
    // Ahead of the application, so that a bad file is reported even where there is no display.
    if (const auto error = Settings::Load()) {
        std::fprintf(stderr, "veltrane: %s\n", qPrintable(*error));
        return 1;
    }
    Application application(argc, argv, Application::Mode::Window);
    RegisterAreas();
    OpenFirstScene();
    return application.Run();
}
