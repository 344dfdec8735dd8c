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
#include <array>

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

struct Place {
    const char* key;
    int current;
};

// Where the stored tables belong: the platform and the zone.
std::array<Place, 2> Places() {
    return {{{GameConfig::KEY_PLATFORM, static_cast<int>(GlobalFunction::GetPlatform())},
             {GameConfig::KEY_SERVERZONE, static_cast<int>(GameConfig::GetServerZone())}}};
}

bool IsForeign(const Place& place) {
    return Preferences::HasKey(place.key) && Preferences::GetInt(place.key) != place.current;
}

// Before the daily bonus only its own version is forgotten; the platform and the zone are stored once the server has
// named the other versions, which are forgotten then.
void ForgetForeignDailyBonus() {
    for (const Place& place : Places()) {
        if (IsForeign(place))
            Preferences::SetInt(kDailyBonus.versionKey, -1);
        else if (!Preferences::HasKey(place.key))
            Preferences::SetInt(place.key, place.current);
    }
}

void ForgetForeignVersions() {
    bool isForeign = false;
    for (const Place& place : Places()) {
        isForeign = isForeign || IsForeign(place);
        Preferences::SetInt(place.key, place.current);
    }
    if (!isForeign)
        return;
    for (const Table& table : {kDiamondShop, kGoldShop, kRewardShop, kBanners, kBubbles, kLanguage})
        Preferences::SetInt(table.versionKey, -1);
}

bool IsCurrent(const Table& table, int32_t version) {
    return Preferences::HasKey(table.versionKey) && Preferences::GetInt(table.versionKey) >= version;
}

// Such an answer must not count as this version, or the table would stay empty until the next. A language answer
// without its file's name would lose the name of the one kept.
bool IsMistyped(const Table& table, const QJsonObject& answer) {
    if (table.operation == Operation::LanguageFile)
        return !answer["filenm"].isString();
    const QJsonValue content = answer["list"];
    return !content.isUndefined() && !content.isNull() && !content.isArray();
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

Routine CachedTables::Refresh(int32_t dailyBonusVersion, std::function<void()> moveOn) {
    ForgetForeignDailyBonus();
    // The kept texts serve also when their download is refused, or none could be asked for.
    ParseBubbleString();
    co_await Fetch(kDailyBonus, dailyBonusVersion, nullptr);

    const WebAnswer answer = co_await ConfigApi::Call(Operation::TableVersions);
    const JsonReader versions = answer.Reader();
    const int32_t diamonds = versions.Int("shopj"), gold = versions.Int("shopg"), points = versions.Int("shopr");
    const int32_t banners = versions.Int("banner"), bubbles = versions.Int("bubble"),
                  language = versions.Int("multilang");
    // Not knowing the versions, the start-up goes on without the tables, the language file's too.
    if (!answer.Succeeded() || !versions.IsUsable())
        co_return;

    JQDebug::Log("CheckAsyncConfig", "Dia_ {0}, Gold_{1}, RP_{2}, banner_{3}", diamonds, gold, points, banners);
    ForgetForeignVersions();
    StartRoutine(Fetch(kDiamondShop, diamonds, nullptr, moveOn));
    StartRoutine(Fetch(kGoldShop, gold, nullptr, moveOn));
    StartRoutine(Fetch(kRewardShop, points, nullptr, moveOn));
    StartRoutine(Fetch(kBanners, banners, nullptr, moveOn));
    StartRoutine(Fetch(kBubbles, bubbles, &ParseBubbleString, moveOn));
    co_await Fetch(kLanguage, language, nullptr);

    // The file itself is not kept, so it is downloaded at every start whose name is current.
    if (const QString fileName = Preferences::GetString(kLanguage.infoKey);
        IsCurrent(kLanguage, language) && !fileName.isEmpty())
        StartRoutine(PatchCSV(fileName));
}

void CachedTables::CheckRPShop(int32_t version, std::function<void()> onUpdated) {
    StartRoutine(Fetch(kRewardShop, version, std::move(onUpdated)));
}

Routine CachedTables::Fetch(Table table, int32_t version, std::function<void()> onUpdated,
                            std::function<void()> onRefused) {
    if (IsCurrent(table, version))
        co_return;
    const WebAnswer answer = co_await ConfigApi::Call(table.operation);
    if (!answer.Succeeded() || IsMistyped(table, answer.json)) {
        if (answer.Arrived() && answer.result != 0 && onRefused)
            onRefused();
        co_return;
    }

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
