#pragma once

// The shops' catalogues as the device keeps them: JSON arrays under GameConfig's keys, fetched by the start-up.
// Prices: diamonds in US cents, gold in diamonds, reward items in hundredths of a point. Gold amounts are hundredths.
// Names and descriptions of reward items hold every language: "1^text|2^text|...", numbered as DataManager::Language.

#include <QJsonArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct DiamondItemInfo {
    int32_t _imageIndex = 0;
    int32_t _viewType = 0; // 0 a list row, otherwise featured; 1 also marks it the best buy
    QString _itemName;
    int32_t _price = 0; // US cents
    int32_t _quantity = 0;
    QString _itemId; // the store's product id
    int32_t _itemNum = 0;
};

struct GoldItemInfo {
    int32_t _imageIndex = 0;
    int32_t _viewType = 0;
    QString _itemName;
    int32_t _price = 0;    // diamonds
    int64_t _quantity = 0; // gold, hundredths
    int32_t _itemNum = 0;
};

struct RPItemInfo {
    int32_t _imageIndex = 0;
    int32_t _viewType = 0;
    QString _itemName;  // every language
    QString _desc;      // every language
    int32_t _price = 0; // hundredths of a point
    int32_t _quantity = 0;
    int32_t _itemNum = 0;
    int32_t _isSale = 0;   // 0 when sold out
    int32_t _itemType = 0; // _e_currency: gold, ticket, merchandise or jewel
};

namespace ShopCatalogue {

// Nothing when the stored text is empty or no JSON array.
std::optional<QJsonArray> Read(const char* key);

DiamondItemInfo ReadDiamond(const QJsonObject& item);
GoldItemInfo ReadGold(const QJsonObject& item);
RPItemInfo ReadRP(const QJsonObject& item);

// The text of the player's language, else the English one, else nothing.
QString GetLocalizeItemName(const QString& texts);
QString LocalizeFor(const QString& texts, int language);

// A picture of ui/sprites, "shop/jewel_3", or empty when there is no such drawing.
QString Picture(const QString& prefix, int32_t index);
// The picture of the diamond item with that product id, or empty.
QString DiamondPictureOf(const QString& productId);

} // namespace ShopCatalogue
