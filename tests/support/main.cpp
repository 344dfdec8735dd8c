#include "engine/Application.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir dataFolder;
    qputenv("VELTRANE_DATA", dataFolder.path().toLocal8Bit());
    qunsetenv("VELTRANE_SETTINGS");
    const Application application(argc, argv, Application::Mode::Offscreen);
    return RUN_ALL_TESTS();
}
