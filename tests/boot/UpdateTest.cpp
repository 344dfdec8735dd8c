/*
 * Drives the app's own patch and package screens against the sandbox, and parses an asset list
 * directly. Files on disk stay between the patch runs of a test, so a later run builds on what the
 * earlier one left. A fake installer stands in for the app's own, to count installs and choose the
 * certificate.
 */
#include "boot/startup/LoginManager.h"
#include "boot/update/AssetList.h"
#include "boot/update/PackageInstaller.h"
#include "boot/views/GameUIManager.h"
#include "boot/views/IntroController.h"
#include "engine/services/Paths.h"
#include "framework/PopupManager.h"
#include "sandbox/Sandbox.h"
#include "tools/drive/Driver.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class Update : public testing::Test {
protected:
    void SetUp() override { driver.Run("set system android\n until _goAuth"); }

    // The link is already up, so the step after the patcher waits for a connection that needs no making.
    void Patch() {
        PopupManager::Instance().HideLoadingUI();
        GameUIManager::Instance().GetIntroUI()->ShowAuth(false);
        LoginManager::Instance().SetState(LoginManager::State::Download_AssetBundle);
    }

    Driver driver;
};

// A package counts as foreign once a test changes its certificate from "ours". Install() counts
// and reports success at once, since the raised count is above 0.
struct FakeInstaller final : PackageInstaller {
    QByteArray OwnCertificate() const override { return "ours"; }
    QByteArray CertificateOf(const QString&) const override { return certificate; }
    bool Install(const QString&) override { return ++installs > 0; }

    QByteArray certificate = "ours";
    int installs = 0;
};

} // namespace

TEST(AssetList, TakesOnlyWellFormedNamesInsideTheFolder) {
    // Seven lines go in and two come out: a fourth field, a climbing path, a missing leading
    // slash, backslashes and a negative size each cost a line its place.
    const auto assets = AssetList::Parse(
        "/a/b,h,1\r\n/four,h,1,x\n/../up,h,1\nbare,h,1\n/a\\..\\b,h,1\n/size,h,-1\n/big,h,5000000000\n");
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0].name, "/a/b");
    EXPECT_EQ(assets[1].size, 5'000'000'000) << "sizes are 64-bit";
    EXPECT_EQ(AssetList::SizeText(512'000, true), "500.0 KB");
    EXPECT_EQ(AssetList::SizeText(3'145'728, true), "3.0 MB");
}

TEST_F(Update, PatcherKeepsOnlyVerifiedFilesAndRecordsTheListLast) {
    driver.Run("sandbox web */seasons.txt garbage 1");
    Patch();
    driver.Run(R"(
        tap _buttonConfirm
        expect _progressText The download failed.
        wait 1
        shot shots/asset_patcher.png)");
    EXPECT_FALSE(QFile::exists(Paths::Data("themes/seasons.txt")));
    EXPECT_FALSE(QFile::exists(Paths::Data("md5.csv")));
    // One receipt of tips.txt after the retry shows that the good file of the failed run was kept.
    driver.Run("tap _buttonRetry\n gone AssetPatcher\n sandbox received */tips.txt 1");

    Patch();
    driver.Run("wait 1\n gone AssetPatcher 0\n gone _buttonConfirm 0");

    // Only the damaged file is fetched again: seasons.txt stays at two receipts, the garbage one
    // and the good one.
    Paths::WriteFile(Paths::Data("tips.txt"), "cut");
    Patch();
    driver.Run(
        "tap _buttonConfirm\n gone AssetPatcher\n sandbox received */tips.txt 2\n sandbox received */seasons.txt 2");
}

TEST_F(Update, OnlyAPackageSignedLikeTheAppIsInstalled) {
    auto* installer = new FakeInstaller;
    // The app's holder owns the fake from here; the raw pointer is kept to read the count and swap
    // the certificate.
    PackageInstaller::Current().reset(installer);
    GameUIManager::Instance().GetIntroUI()->ShowAPKDownLoad(driver.Sandbox().BaseUrl().toString() + "/cdn1/test.txt");
    driver.Run("expect _funcButton Update\n wait 1\n shot shots/package_download.png");
    EXPECT_EQ(installer->installs, 1);

    installer->certificate = "theirs";
    driver.Run("tap _funcButton\n expect _text The download failed.\n tap _funcButton\n opened */site/");
    EXPECT_EQ(installer->installs, 1);
    EXPECT_FALSE(QFile::exists(Paths::Data("data/QylPoker.apk")));
}
