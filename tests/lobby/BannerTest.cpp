/*
 * Signs in to a sandbox whose banner list has been replaced, then checks which banners the lobby
 * shows, what a tap on them does and how their dots follow. Each test starts its own driver and
 * must prepare the sandbox's answers before the sign-in script runs.
 */
#include "tools/drive/Driver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// The defaults give one picture, in language 1, which is English, and a period from 2020 to 2100,
// so a test names only what it varies.
QJsonObject Banner(int number, int linkType, const char* link, const char* picture = "holdem_en.jpg",
                   const char* end = "2100-01-01 00:00:00") {
    return {{"no", number},  {"linktype", linkType},
            {"link", link},  {"start_dt", "2020-01-01 00:00:00"},
            {"end_dt", end}, {"images", QJsonArray{QJsonObject{{"lang", 1}, {"img", picture}}}}};
}

void SignInWith(Driver& driver, const QJsonArray& banners) {
    driver.Switch({"answer", "conf/8", "list=" + QString::fromUtf8(QJsonDocument(banners).toJson())});
    driver.Run("include sign_in");
}

} // namespace

TEST(Banners, OnlyWebAddressesAreOpened) {
    Driver driver;
    SignInWith(driver, {Banner(1, 1, "file:///etc/passwd"), Banner(2, 1, "https://example.org/offer")});
    driver.Run("tap Banner_1\n wait 1");
    EXPECT_TRUE(driver.OpenedAddresses().isEmpty());
    driver.Run("tap Banner_2\n opened https://example.org/offer");
}

TEST(Banners, AnEndedOrBrokenOneIsLeftOutAndTheRestShow) {
    Driver driver;
    driver.Run("sandbox web */banner/omaha_en.jpg 404");
    // Banner 1 loses its picture to the 404 and banner 2 ended in 2020, which leaves only banner
    // 3.
    SignInWith(driver, {Banner(1, 0, "", "omaha_en.jpg"), Banner(2, 0, "", "holdem_en.jpg", "2020-01-02 00:00:00"),
                        Banner(3, 3, "7001")});
    driver.Until("Banner_3", 1);
    driver.Run("wait 6\n until Banner_3 0");
    driver.Run("tap Banner_3\n wait 1\n sandbox received MTT_Lobby_Banner_REQ 1");
}

TEST(Banners, EachHasADotThatFollowsItBothWays) {
    Driver driver;
    SignInWith(driver, {Banner(1, 0, ""), Banner(2, 0, ""), Banner(3, 0, "")});
    const Node dots = driver.Until("_dots");
    EXPECT_EQ(dots.Get("count").toInt(), 3);
    EXPECT_EQ(dots.Get("index").toInt(), 0);
    // Dragging right from the first banner wraps back to the last; the unattended turn after it
    // wraps forward to the first.
    driver.Run("drag Banner_1 450,0\n until Banner_3 2\n wait 1");
    EXPECT_EQ(dots.Get("index").toInt(), 2);
    driver.Run("wait 5\n until Banner_1 2\n wait 1");
    EXPECT_EQ(dots.Get("index").toInt(), 0);
}
