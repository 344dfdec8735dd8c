/*
 * Reads the saved banner table and answers whether a banner is due, which picture suits a language
 * and which promotion it opens. ReadTable fills in picture names only; the caller walks
 * DownloadOrder to set the files that PictureFile returns.
 */
#include "lobby/home/BannerData.h"

#include "boot/WebApi.h"
#include "framework/text/TimeText.h"

#include <QJsonArray>
#include <QJsonDocument>

using Language = DataManager::Language;

std::vector<BannerData> BannerData::ReadTable(const QString& json) {
    // The bare list is wrapped in an object so that JsonReader can reach it by a key. Text that is
    // no JSON list becomes an empty one and gives no banners.
    const JsonReader table(QJsonObject{{"list", QJsonDocument::fromJson(json.toUtf8()).array()}});
    std::vector<BannerData> banners;
    for (const JsonReader& entry : table.List()) {
        BannerData& banner = banners.emplace_back();
        banner.no = entry.Int("no");
        banner.linkType = static_cast<LinkType>(entry.Int("linktype"));
        banner.link = entry.Text("link");
        banner.startTime = GlobalFunction::ParseDateTime(entry.Text("start_dt"));
        banner.endTime = GlobalFunction::ParseDateTime(entry.Text("end_dt"));
        for (const JsonReader& image : entry.List("images"))
            banner.images[static_cast<Language>(image.Int("lang"))].name = image.Text("img");
    }
    if (!table.IsUsable())
        banners.clear();
    return banners;
}

bool BannerData::CheckBannerTime(const QDateTime& now) const {
    return startTime.isValid() && endTime.isValid() && startTime <= now && now < endTime;
}

QString BannerData::PictureFile(Language language) const {
    for (const Language wanted : {language, Language::EN}) {
        if (const auto image = images.find(wanted); image != images.end())
            return image->second.file;
    }
    return {};
}

// The pointers lead into `images`, so the banner must outlive them.
std::vector<BannerData::BannerImage*> BannerData::DownloadOrder() {
    std::vector<BannerImage*> order;
    for (const Language language : {Language::EN, Language::SC, Language::TC}) {
        if (const auto image = images.find(language); image != images.end())
            order.push_back(&image->second);
    }
    for (auto& [language, image] : images) {
        if (language != Language::EN && language != Language::SC && language != Language::TC)
            order.push_back(&image);
    }
    return order;
}

// With the link "7,8,9" Traditional Chinese gets 8, Simplified 9 and any other language 7. Another
// number of parts gives the first, which split provides even for an empty link.
QString BannerData::PromotionId(Language language) const {
    const QStringList ids = link.split(',');
    if (ids.size() != 3)
        return ids[0];
    return language == Language::TC ? ids[1] : language == Language::SC ? ids[2] : ids[0];
}
