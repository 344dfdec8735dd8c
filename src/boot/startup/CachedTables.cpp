#include "boot/startup/CachedTables.h"

#include "boot/DataManager.h"
#include "boot/GameConfig.h"
#include "boot/startup/ConfigApi.h"
#include "engine/services/Http.h"
#include "engine/services/Paths.h"
#include "engine/services/Preferences.h"
#include "engine/services/Terms.h"
#include "framework/Device.h"
#include "framework/JQDebug.h"
#include "net/DesktopLink.h"

#include <QJsonArray>
#include <QJsonDocument>

using ConfigApi::Operation;

struct CachedTables::Table {
    Operation operation;
    const char* versionKey;
    const char* infoKey;
};

namespace {

using Table = CachedTables::Table;

constexpr Table kDailyBonus{Operation::DailyBonus, GameConfig::KEY_DAILYBONUS_VERSION, GameConfig::KEY_DAILYBONUS_INFO};
constexpr Table kDiamondShop{Operation::DiamondShop, GameConfig::KEY_DIASHOP_VERSION, GameConfig::KEY_DIASHOP_INFO};
constexpr Table kGoldShop{Operation::GoldShop, GameConfig::KEY_GOLDSHOP_VERSION, GameConfig::KEY_GOLDSHOP_INFO};
constexpr Table kRewardShop{Operation::RewardShop, GameConfig::KEY_RPSHOP_VERSION, GameConfig::KEY_RPSHOP_INFO};
constexpr Table kBanners{Operation::Banners, GameConfig::KEY_BANNER_VERSION, GameConfig::KEY_BANNER_INFO};
constexpr Table kBubbles{Operation::ChatBubbles, GameConfig::KEY_BUBBLE_VERSION, GameConfig::KEY_BUBBLE_INFO};
constexpr Table kLanguage{Operation::LanguageFile, GameConfig::KEY_LOCALIZE_VERSION, GameConfig::KEY_LOCALIZE_INFO};

// True when another value was stored before.
bool Replace(const char* key, int value) {
    const bool differs = Preferences::GetInt(key, value) != value;
    Preferences::SetInt(key, value);
    return differs;
}

// Versions count for one platform and zone only.
void ForgetForeignVersions() {
    const bool otherPlatform = Replace(GameConfig::KEY_PLATFORM, static_cast<int>(GlobalFunction::GetPlatform()));
    const bool otherZone = Replace(GameConfig::KEY_SERVERZONE, static_cast<int>(GameConfig::GetServerZone()));
    if (!otherPlatform && !otherZone)
        return;
    for (const Table& table : {kDailyBonus, kDiamondShop, kGoldShop, kRewardShop, kBanners, kBubbles, kLanguage})
        Preferences::SetInt(table.versionKey, -1);
}

// Such an answer must not count as this version, or the table would stay empty until the next.
bool IsMistyped(const Table& table, const QJsonObject& answer) {
    const bool isFile = table.operation == Operation::LanguageFile;
    const QJsonValue content = answer[isFile ? "filenm" : "list"];
    return !content.isUndefined() && !content.isNull() && !(isFile ? content.isString() : content.isArray());
}

// Nothing when the stored content should stay.
std::optional<QString> ContentOf(const Table& table, const QJsonObject& answer) {
    if (table.operation == Operation::LanguageFile)
        return answer["filenm"].toString();
    if (answer["list"].isArray())
        return QString::fromUtf8(QJsonDocument(answer["list"].toArray()).toJson(QJsonDocument::Compact));
    if (table.operation == Operation::DailyBonus)
        return std::nullopt;
    return QString();
}

} // namespace

Routine CachedTables::Refresh(int32_t dailyBonusVersion) {
    ForgetForeignVersions();
    ParseBubbleString();
    co_await Fetch(kDailyBonus, dailyBonusVersion, nullptr);

    const WebAnswer answer = co_await ConfigApi::Call(Operation::TableVersions);
    if (answer.Succeeded()) {
        const JsonReader versions = answer.Reader();
        JQDebug::Log("CheckAsyncConfig", "Dia_ {0}, Gold_{1}, RP_{2}, banner_{3}", versions.Int("shopj"),
                     versions.Int("shopg"), versions.Int("shopr"), versions.Int("banner"));
        StartRoutine(Fetch(kDiamondShop, versions.Int("shopj"), nullptr));
        StartRoutine(Fetch(kGoldShop, versions.Int("shopg"), nullptr));
        CheckRPShop(versions.Int("shopr"));
        StartRoutine(Fetch(kBanners, versions.Int("banner"), nullptr));
        StartRoutine(Fetch(kBubbles, versions.Int("bubble"), &ParseBubbleString));
        co_await Fetch(kLanguage, versions.Int("multilang"), nullptr);
    }

    // The file itself is not kept, so it is downloaded at every start.
    if (const QString fileName = Preferences::GetString(kLanguage.infoKey); !fileName.isEmpty())
        StartRoutine(PatchCSV(fileName));
}

void CachedTables::CheckRPShop(int32_t version, std::function<void()> onUpdated) {
    StartRoutine(Fetch(kRewardShop, version, std::move(onUpdated)));
}

Routine CachedTables::Fetch(Table table, int32_t version, std::function<void()> onUpdated) {
    if (Preferences::HasKey(table.versionKey) && Preferences::GetInt(table.versionKey) >= version)
        co_return;
    const WebAnswer answer = co_await ConfigApi::Call(table.operation);
    if (!answer.Succeeded() || IsMistyped(table, answer.json))
        co_return;

    Preferences::SetInt(table.versionKey, version);
    if (const std::optional<QString> content = ContentOf(table, answer.json))
        Preferences::SetString(table.infoKey, *content);
    if (onUpdated)
        onUpdated();
}

void CachedTables::ParseBubbleString() {
    std::vector<DataManager::ChatBubble>& bubbles = DataManager::Instance().chatBubbleStrings;
    bubbles.clear();
    const QJsonArray rows = QJsonDocument::fromJson(Preferences::GetString(kBubbles.infoKey).toUtf8()).array();
    for (const QJsonValue row : rows) {
        const JsonReader in(row.toObject());
        const DataManager::ChatBubble bubble{in.Int("no"),
                                             {in.Text("en"), in.Text("tc"), in.Text("sc"), in.Text("kr")}};
        if (in.IsUsable() && !std::ranges::count(bubbles, bubble.number, &DataManager::ChatBubble::number))
            bubbles.push_back(bubble);
    }
}

Routine CachedTables::PatchCSV(QString fileName) {
    JQDebug::Log("PatchLanguageCSV", "localizeFileName : {0}", fileName);
    const HttpResponse response = co_await Http::Get(GameConfig::GetLanguageFolderUrl() + fileName);
    if (!response.Ok() || !Terms::Import(response.body)) {
        JQDebug::Log("PatchLanguageCSV", "Unable to download Localization data: {0}",
                     response.Ok() ? QString("it is no table of terms") : response.error);
        co_return;
    }
    // The table processes read it from there.
    if (DesktopLink::Current())
        Paths::WriteFile(Paths::Data("Localize/Localize.csv"), response.body);
}
