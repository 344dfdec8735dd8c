#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // No test may touch the developer's own preferences or caches.
    const QTemporaryDir dataFolder;
    qputenv("VELTRANE_DATA", dataFolder.path().toUtf8());
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
