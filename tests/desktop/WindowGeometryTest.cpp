// The desktop lobby's window from one run to the next, on a display with a window manager: each run is the driver in
// a process of its own, on one data folder.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class WindowGeometry : public testing::Test {
protected:
    // Plays the lines as a journey on a display of its own; its output, or the reason it failed.
    std::pair<bool, QString> Drive(const QString& lines) {
        const QString script = _data.filePath("run.journey");
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(("display\nset desktop true\n" + lines).toUtf8());
        file.close();
        QProcess drive;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELTRANE_DATA", _data.path());
        drive.setProcessEnvironment(environment);
        drive.start(QDir::current().filePath("bin/veltrane-drive"), {script});
        EXPECT_TRUE(drive.waitForFinished(180'000));
        return {drive.exitCode() == 0, QString::fromUtf8(drive.readAllStandardOutput())};
    }

    QByteArray Stored() {
        QFile file(_data.filePath("User.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void Store(const QByteArray& content) {
        QFile file(_data.filePath("User.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QTemporaryDir _data;
};

} // namespace

TEST_F(WindowGeometry, TheNextRunOpensWhereTheLastWasLeft) {
    auto [passed, output] = Drive("frame 0,0 551,980\nmove 300,40\nframe 300,40 551,980\nclose\ntap \"Yes\"\nquits\n");
    ASSERT_TRUE(passed) << output.toStdString();
    EXPECT_EQ(Stored(), R"({"windowPosX":300,"windowPosY":40,"windowHeight":980,"windowWidth":551})");

    std::tie(passed, output) = Drive("frame 300,40 551,980\n");
    EXPECT_TRUE(passed) << output.toStdString();
}

TEST_F(WindowGeometry, AFileThatCannotServeGivesTheFirstPlace) {
    // Off the screen to the right, not JSON, and a size of nothing: each opens at the corner with a size it can use.
    const struct {
        QByteArray stored;
        const char* frame;
    } cases[] = {
        {R"({"windowPosX":1500,"windowPosY":0,"windowHeight":980,"windowWidth":551})", "0,0 551,980"},
        {"not json {", "0,0 551,980"},
        {R"({"windowPosX":10,"windowPosY":10,"windowHeight":0,"windowWidth":0})", "0,0 551,980"},
    };
    for (const auto& [stored, frame] : cases) {
        Store(stored);
        const auto [passed, output] = Drive(QString("frame %1\n").arg(frame));
        EXPECT_TRUE(passed) << stored.toStdString() << '\n' << output.toStdString();
    }
}
