#pragma once

#include "boot/DataManager.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <vector>

// One entry of the banner table that the start-up keeps in the preferences.
struct BannerData {
    enum class LinkType : int32_t { WebPage = 1, GamePage, Tournament, Promotion };

    struct BannerImage {
        QString name;
        QString file; // empty until it is downloaded
    };

    // Empty unless the text is a JSON list whose every entry is whole.
    static std::vector<BannerData> ReadTable(const QString& json);

    // From the start up to, but not at, the end. Never with a date that could not be read.
    bool CheckBannerTime(const QDateTime& now) const;
    // The file of that language's picture, else of the English one, else empty.
    QString PictureFile(DataManager::Language language) const;
    // English, Simplified and then Traditional Chinese, then any other language.
    std::vector<BannerImage*> DownloadOrder();
    // A promotion link holds one id, or one each for English, Traditional and Simplified Chinese.
    QString PromotionId(DataManager::Language language) const;

    int32_t no = 0;
    LinkType linkType{};
    QString link;
    QDateTime startTime;
    QDateTime endTime;
    std::map<DataManager::Language, BannerImage> images;
    bool isLoad = true; // false once one of its pictures failed to come down
};
