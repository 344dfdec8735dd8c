/*
 * Checks how banner records are read from their JSON table and how one answers for its display
 * time, its picture and promotion in a language, and its download order. It works on the data
 * alone, with no screen or driver.
 */
#include "lobby/home/BannerData.h"

#include <gtest/gtest.h>

using Language = DataManager::Language;

TEST(BannerData, ShowsFromItsStartUpToItsEndInUtc) {
    const auto banners = BannerData::ReadTable(R"([
        {"no": 1, "linktype": 1, "link": "", "images": [], "start_dt": "2026-03-05 10:00:00",
         "end_dt": "2026-03-05T20:00:00+09:00"},
        {"no": 2, "linktype": 1, "link": "", "images": [], "start_dt": "soon", "end_dt": "2100-01-01 00:00:00"}])");
    ASSERT_EQ(banners.size(), 2u);
    const QDateTime start({2026, 3, 5}, {10, 0}, Qt::UTC);
    // The end, 20:00 at +09:00, is 11:00 UTC, so the banner lasts 3600 seconds from 10:00: second
    // 3599 is inside and 3600 is not.
    for (const auto& [seconds, shown] : {std::pair{-1, false}, {0, true}, {3599, true}, {3600, false}})
        EXPECT_EQ(banners[0].CheckBannerTime(start.addSecs(seconds)), shown) << seconds;
    // An unreadable start keeps the record in the table but does not let it show.
    EXPECT_FALSE(banners[1].CheckBannerTime(start));
}

TEST(BannerData, ABrokenTableHasNoBanners) {
    for (const char* table : {"", "{", "{}", "[3]", R"([{"no": 1}])"})
        EXPECT_TRUE(BannerData::ReadTable(table).empty()) << table;
}

TEST(BannerData, ALanguageWithoutItsOwnGetsTheEnglishPictureAndPromotion) {
    BannerData banner;
    banner.images = {{Language::EN, {.file = "en"}}, {Language::TC, {.file = "tc"}}};
    EXPECT_EQ(banner.PictureFile(Language::TC), "tc");
    EXPECT_EQ(banner.PictureFile(Language::SC), "en");

    banner.link = "a,b,c";
    EXPECT_EQ(banner.PromotionId(Language::TC), "b");
    EXPECT_EQ(banner.PromotionId(Language::KO), "a");
    // With two promotions instead of three, Traditional Chinese gets the first, not the second.
    banner.link = "a,b";
    EXPECT_EQ(banner.PromotionId(Language::TC), "a");
}

TEST(BannerData, PicturesComeDownInEnglishSimplifiedTraditionalOrder) {
    using Order = std::vector<QString>;
    const std::pair<std::vector<Language>, Order> cases[] = {
        {{Language::TC, Language::SC, Language::EN}, {"1", "3", "2"}},
        {{Language::KO, Language::TC}, {"2", "4"}},
        {{}, {}},
    };
    for (const auto& [languages, expected] : cases) {
        BannerData banner;
        // Each picture is named after its language's number, so the result shows the order
        // directly. Simplified is 3 and Traditional 2, so plain numeric order would fail the first
        // case.
        for (const Language language : languages)
            banner.images[language].name = QString::number(static_cast<int>(language));
        Order order;
        for (const BannerData::BannerImage* image : banner.DownloadOrder())
            order.push_back(image->name);
        EXPECT_EQ(order, expected) << expected.size();
    }
}
