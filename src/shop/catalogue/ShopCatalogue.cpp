/*
 * Turns the catalogue text kept in the preferences into item structs, and picks the text and the
 * drawing that a row shows. Read yields the stored array, the three readers each convert one
 * object of it, and the text and picture helpers work on the fields that come out. Nothing is
 * cached here, so a changed catalogue takes effect at the next Read.
 */
#include "shop/catalogue/ShopCatalogue.h"

#include "boot/GameSettingManager.h"
#include "engine/services/Paths.h"
#include "engine/services/Preferences.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace ShopCatalogue {

std::optional<QJsonArray> Read(const char* key) {
    const QString text = Preferences::GetString(key);
    if (text.isEmpty())
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return std::nullopt;
    return document.array();
}

// A missing key, or a value of another JSON type, reads as 0 or as an empty string, so a damaged
// entry still gives an item. The values stand in the order of the struct's members.
DiamondItemInfo ReadDiamond(const QJsonObject& item) {
    return {item["i_idx"].toInt(), item["vt"].toInt(),    item["nm"].toString(), item["price"].toInt(),
            item["qt"].toInt(),    item["id"].toString(), item["num"].toInt()};
}

GoldItemInfo ReadGold(const QJsonObject& item) {
    // The quantity is read as 64 bits, because toInt answers 0 for a number that does not fit 32,
    // such as 3000000000.
    return {item["i_idx"].toInt(), item["vt"].toInt(),     item["nm"].toString(),
            item["price"].toInt(), item["qt"].toInteger(), item["num"].toInt()};
}

RPItemInfo ReadRP(const QJsonObject& item) {
    return {item["i_idx"].toInt(),   item["vt"].toInt(),     item["nm"].toString(),
            item["desc"].toString(), item["price"].toInt(),  item["qt"].toInt(),
            item["num"].toInt(),     item["onsale"].toInt(), item["c"].toInt()};
}

// "1^Ring|2^Anillo" gives "Anillo" for language 2 and falls back to "Ring" for language 3. A
// segment without a '^', or without a number before it, is skipped.
QString LocalizeFor(const QString& texts, int language) {
    QString english;
    for (const QString& segment : texts.split('|')) {
        const qsizetype mark = segment.indexOf('^');
        if (mark < 0)
            continue;
        bool isNumber = false;
        const int number = segment.left(mark).toInt(&isNumber);
        if (!isNumber)
            continue;
        const QString text = segment.section('^', 1, 1);
        if (number == language)
            return text;
        if (number == 1)
            english = text;
    }
    return english;
}

QString GetLocalizeItemName(const QString& texts) {
    return LocalizeFor(texts, static_cast<int>(GameSettingManager::Instance().GetLanguage()));
}

QString Picture(const QString& prefix, int32_t index) {
    const QString name = "shop/" + prefix + QString::number(index);
    return QFile::exists(Paths::Share("ui/sprites/" + name + ".svg")) ? name : QString();
}

QString DiamondPictureOf(const QString& productId) {
    // An entry without an "id" reads as having an empty one, so an empty product id would match
    // it.
    if (productId.isEmpty())
        return {};
    for (const QJsonValue item : Read("DiaShop_info").value_or(QJsonArray()))
        if (item["id"].toString() == productId)
            return Picture("jewel_", item["i_idx"].toInt());
    return {};
}

} // namespace ShopCatalogue
