/*
 * Loads pictures through the app's one cache from a fake server, then looks at the files, the
 * request count and whether the callback ran. Avatars and banners go through the same helper with
 * a different loader. Initialize() stands for a new run of the app: it makes avatars be fetched
 * again and drops banners of a past month. The cache is a singleton, so its state is shared by the
 * tests of a process.
 */
#include "boot/device/WebLoadTextureManager.h"
#include "engine/Application.h"
#include "engine/services/Http.h"
#include "engine/services/Paths.h"
#include "engine/services/Preferences.h"
#include "tests/support/FakeWebServer.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QByteArray onePixelPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");

class PictureCache : public testing::Test {
protected:
    // The file that the callback was given, if it ran.
    QString Load(const QString& key, decltype(&WebLoadTextureManager::LoadTextrue) load) {
        QString loaded;
        (cache.*load)(&owner, key, server.Url("/"), [&](const QString& file) { loaded = file; });
        FinishWebCalls();
        return loaded;
    }
    QString Avatar(const QString& key) { return Load(key, &WebLoadTextureManager::LoadTextrueByKey); }
    QString Banner(const QString& key) { return Load(key, &WebLoadTextureManager::LoadTextrue); }

    WebLoadTextureManager& cache = WebLoadTextureManager::Instance();
    FakeWebServer server;
    Owner owner;
};

} // namespace

TEST_F(PictureCache, AnAvatarIsFetchedOncePerVersionAndRun) {
    server.Answer("/12_34_6.png", onePixelPng);
    server.Answer("/12_34_7.png", onePixelPng);
    const QString old = Avatar("12_34_6.png");
    // FF D8 are the first bytes of a JPEG file.
    EXPECT_TRUE(Paths::ReadFile(old).value_or("").startsWith("\xFF\xD8"))
        << "a PNG avatar is kept as JPEG under its own name";
    EXPECT_EQ(Avatar("12_34_6.png"), old);
    EXPECT_EQ(server.requests.size(), 1u);

    // The key's last number is the version: fetching 7 deletes the file of version 6 for the same
    // 12_34.
    const QString current = Avatar("12_34_7.png");
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_FALSE(Preferences::HasKey("12_34"));

    cache.Initialize();
    EXPECT_EQ(Avatar("12_34_7.png"), current);
    // Two versions make two requests, and the third comes from asking for version 7 again after
    // Initialize().
    EXPECT_EQ(server.requests.size(), 3u);
}

TEST_F(PictureCache, OnlyALiveEventPictureKeepsItsPngForm) {
    // The prefix and the .png ending are both needed: liveevent_2.jpg lacks the ending, summer.png
    // lacks the prefix, and both become JPEG.
    for (const char* key : {"liveevent_1.png", "liveevent_2.jpg", "summer.png", "summer"})
        server.Answer(QByteArray("/") + key, onePixelPng);
    EXPECT_TRUE(Paths::ReadFile(Banner("liveevent_1.png")).value_or("").startsWith("\x89PNG"));
    EXPECT_TRUE(Paths::ReadFile(Banner("liveevent_2.jpg")).value_or("").startsWith("\xFF\xD8"));
    EXPECT_TRUE(Paths::ReadFile(Banner("summer.png")).value_or("").startsWith("\xFF\xD8"));
    EXPECT_TRUE(Paths::ReadFile(Banner("summer")).value_or("").startsWith("\xFF\xD8"));
}

TEST_F(PictureCache, BannersLastUntilTheMonthChanges) {
    server.Answer("/spring.png", onePixelPng);
    const QString file = Banner("spring.png");
    cache.Initialize();
    EXPECT_TRUE(QFile::exists(file));

    // No month has more than 31 days, so 32 days lead into another month from any date.
    Clock::Advance(std::chrono::days(32));
    cache.Initialize();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(PictureCache, NoCallbackForAFailureAHostileKeyOrAStoppedLoad) {
    server.Answer("/gone.png", onePixelPng, 404);
    server.Answer("/page.png", "<html>");
    server.Answer("/fine.png", onePixelPng);
    Preferences::Save();
    for (const char* key : {"gone.png", "page.png", "../preferences.json", "../fine.png"}) {
        EXPECT_EQ(Avatar(key), "") << key;
        EXPECT_EQ(Banner(key), "") << key;
    }
    // Two keys with two loaders each make four requests; the keys that climb out of the folder
    // never reach the server, though /fine.png has an answer there.
    EXPECT_EQ(server.requests.size(), 4u);

    const auto never = [](const QString&) { ADD_FAILURE(); };
    cache.LoadTextrue(&owner, "fine.png", server.Url("/"), never).Stop();
    // The temporary owner dies at the end of this statement, before the answer can be handled, and
    // its callback has to die with it.
    cache.LoadTextrue(std::make_unique<Owner>().get(), "fine.png", server.Url("/"), never);
    FinishWebCalls();
}

TEST_F(PictureCache, StalledDownloadsHoldUpNoOtherCallToTheirHost) {
    server.Answer("/api", "{}");
    // Nine downloads go out with no answer prepared. Once six have reached the server, a plain
    // call to the same host must still get through.
    for (int seat = 0; seat < 9; ++seat)
        cache.LoadTextrueByKey(&owner, QString("%1_1_1.png").arg(seat), server.Url("/"), [](const QString&) {});
    ASSERT_TRUE(PumpUntil([&] { return server.requests.size() >= 6; }));
    EXPECT_TRUE(Finished(Http::Get(server.Url("/api"))).Ok());
}
