/*
 * Checks that preferences reach the disk and come back from it, that a broken store is moved
 * aside, and which file names count as plain.
 */
#include "engine/services/Paths.h"
#include "engine/services/Preferences.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

TEST(Preferences, ChangesReachTheDiskOnTheNextTurnAndSurviveARestart) {
    Preferences::SetInt("count", -3);
    Preferences::SetString("name", "미아");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    // Runs the write that the changes above left for the event loop; the file is read straight
    // after it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Paths::ReadFile(Paths::Data("preferences.json")).value().contains("count"));

    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetString("name"), "미아");
    // A text read as a number gives the caller's default.
    EXPECT_EQ(Preferences::GetInt("name", 9), 9);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_FALSE(QFile::permissions(Paths::Data("preferences.json")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST(Preferences, ACorruptStoreIsSetAside) {
    Preferences::Save();
    ASSERT_TRUE(Paths::WriteFile(Paths::Data("preferences.json"), "{\"count\": 1"));
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("count"));

    // No turn of the event loop comes before the reload, and the value must still survive it.
    Preferences::SetInt("count", 2);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), 2);
    EXPECT_EQ(Paths::ReadFile(Paths::Data("preferences.json.corrupt")), "{\"count\": 1");
}

TEST(Paths, APlainFileNameCannotLeaveItsFolder) {
    for (const char* name : {"12_34_7.jpg", "contest.png"})
        EXPECT_TRUE(Paths::IsPlainFileName(name)) << name;
    // Device names are refused with an extension or without, and in either case.
    for (const char* name : {"", "..", "../a.png", "/etc/passwd", "a/b", "a\\b", "C:a", "a\nb", "nul.png", "COM1"})
        EXPECT_FALSE(Paths::IsPlainFileName(name)) << name;
}
