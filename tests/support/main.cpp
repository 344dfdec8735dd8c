#include "engine/Application.h"
#include "engine/Stage.h"
#include "engine/services/Paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // No test may touch the developer's own preferences or caches.
    const QTemporaryDir dataFolder;
    qputenv("VELTRANE_DATA", dataFolder.path().toLocal8Bit());
    qunsetenv("VELTRANE_SETTINGS");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", dataFolder.path().toLocal8Bit());
    const Application application(argc, argv, Application::Mode::Offscreen);
    // Templates that only tests use are in tests/AREA/ui.
    const QDir tests(Paths::Share("tests"));
    for (const QString& area : tests.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        Templates::AddFolder(tests.filePath(area + "/ui"));
    return RUN_ALL_TESTS();
}
