#include "app/Client.h"
#include "desktop/DesktopEdition.h"
#include "engine/Application.h"
#include "engine/services/Settings.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // Ahead of the application, so that a bad file is reported even where there is no display.
    if (const auto error = Settings::Load()) {
        std::fprintf(stderr, "veltrane: %s\n", qPrintable(*error));
        return 1;
    }
    Application application(argc, argv, Application::Mode::Window);
    RegisterAreas();
    if (const auto exit = desktop::StartEdition(QCoreApplication::arguments()))
        return *exit;
    OpenFirstScene();
    return application.Run();
}
