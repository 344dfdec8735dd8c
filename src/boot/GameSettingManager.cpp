/*
 * Reads the account's settings from JSON into members, hands out the bet presets, and builds the
 * JSON that goes back. Load goes through the flag table, the card design, the betting presets and
 * then the language, and refreshes an open game room last. The getters for setting data reverse
 * this with the same key and name tables, so a value written here can be read again by Load. Edits
 * in progress go to a separate temporary object, which SetTempSettingData changes without touching
 * the members.
 */
#include "boot/GameSettingManager.h"

#include "boot/views/GameUIManager.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

constexpr int presetCount = DataManager::BETTING_BUTTON_COUNT;
// Key endings by preset index; changing one would orphan the presets already stored under it.
const QStringList ordinals{"1st", "2nd", "3rd", "4th"};

// In the order of their enumerations.
const QStringList preFlopNames{"Min", "BigBlind", "Pot", "Max"};
// A name's position is its enumeration value, used in both directions, so a new name must go in at
// the same place in the list and the enumeration.
const QStringList postFlopNames{"Min",          "PotOneThird", "PotOneSecond", "PotTwoThird", "PotThreeFourth",
                                "PercentOfPot", "Pot",         "Max"};

// Used by LoadBetting where a key is missing or holds no string. They use the stored text form, so
// they pass through the same parser.
const QStringList preFlopDefaults{"Max", "Pot", "BigBlind:3", "Min"};
const QStringList postFlopDefaults{"Max", "Pot", "PotTwoThird", "PotOneSecond"};

bool IsPreset(int index) {
    return index >= 0 && index < presetCount;
}

// Accepts true and false as well as numbers, of which just 1 means on: 2 reads as off. Any other
// kind, including a missing key, gives nullopt, so that the caller can keep its value.
std::optional<bool> ReadFlag(const QJsonValue& value) {
    if (value.isBool())
        return value.toBool();
    return value.isDouble() ? std::optional(value.toInt() == 1) : std::nullopt;
}

// An unknown name keeps the preset, and an amount that is no number keeps its amount.
template <class Preset>
void ReadPreset(Preset& preset, const QString& text, const QStringList& names) {
    // The part before the first colon: "BigBlind:3" gives "BigBlind", and "Max" gives itself.
    const qsizetype type = names.indexOf(text.section(':', 0, 0));
    if (type < 0)
        return;
    preset.type = static_cast<decltype(preset.type)>(type);
    bool isNumber = false;
    // Amounts stored by other devices may carry group marks ("PercentOfPot:1,000") or a decimal comma ("BigBlind:2,5").
    static const QRegularExpression decimalComma(",(?=\\d$)");
    // Without a colon the last section is the name itself, which is no number, so "Max" keeps the
    // old amount. The pattern matches a comma followed by one final digit: "2,5" becomes 2.5,
    // while the comma in "1,000" stays and is read as a group mark, giving 1000.
    const float amount = QLocale::c().toFloat(text.section(':', -1).replace(decimalComma, "."), &isNumber);
    if (isNumber && std::isfinite(amount) && amount >= 0)
        preset.amount = amount;
}

} // namespace

// One table drives both Load and GetSettingData, so a flag added here is read and written alike.
// Raise the array size with it; ToText puts a key missing from its own list at the end.
const std::array<GameSettingManager::Flag, 10> GameSettingManager::flags{{
    {"notification", &GameSettingManager::_notification},
    {"bgm", &GameSettingManager::_bgm},
    {"sound_effect", &GameSettingManager::_soundEffect},
    {"vibration", &GameSettingManager::_vibration},
    {"auto_rebuy", &GameSettingManager::_autoRebuy},
    {"run_it_multi_time", &GameSettingManager::_runItMultiTime},
    {"all_in_insurance", &GameSettingManager::_allInInsurance},
    {"rabbit_hunting", &GameSettingManager::_rabbitHunting},
    {"emoji", &GameSettingManager::_emoji},
    {"auto_switch_table", &GameSettingManager::_autoSwitchTable},
}};

bool GameSettingManager::Load(const QString& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    // Nothing has been changed yet, so on bad input the current settings stay in force.
    if (!document.isObject()) {
        JQDebug::LogErr("GameSettingManager", "The settings are not a JSON object");
        return false;
    }
    const QJsonObject settings = document.object();

    // A flag that is absent or unreadable keeps its present value, which may come from an earlier
    // Load.
    for (const Flag& flag : flags)
        this->*flag.field = ReadFlag(settings[flag.key]).value_or(this->*flag.field);
    // Differs from the other flags: when the key is absent the flag goes back to on, rather than
    // keeping what an earlier Load set.
    if (!settings.contains("auto_switch_table"))
        _autoSwitchTable = true;

    // A missing or non-numeric value becomes 0 here; the range test then decides whether it is
    // taken or the current design stays.
    const auto design = static_cast<CardDefine::Variation>(settings["card_setting"].toInt());
    if (design >= CardDefine::Variation::Variation_0 && design < CardDefine::Variation::Max)
        _cardSetting = design;
    LoadBetting(settings);

    // Last, since the switch redraws texts, whose owners may read the other settings.
    // The account's language is kept even when it cannot be shown, so that what goes back to the server is its own.
    if (const QJsonValue language = settings["language"]; language.isDouble()) {
        _language = static_cast<DataManager::Language>(language.toInt());
        if (const QString name = DataManager::LanguageName(_language); Terms::HasLanguage(name))
            Terms::SetLanguage(name);
    }

    JQDebug::Log("GameSettingManager", "Load Variation_{0}", static_cast<int>(_cardSetting) - 1);
    // There may be no game room open. One that is open redraws its cards now that _cardSetting
    // holds the new design.
    if (GameRoomView* gameRoom = GameUIManager::Instance().GetGameRoomView())
        gameRoom->RefreshCardImage();
    return true;
}

void GameSettingManager::LoadBetting(const QJsonObject& settings) {
    const QJsonValue unit = settings["bet_slide_unit"];
    // The unit may arrive as a boolean or a number. toBool gives false for a number and toInt
    // gives 0 for a boolean, so both are asked; a missing key means BigBlind.
    _betSlideUnit = unit.toBool() || unit.toInt() != 0 ? BetSlideUnit::SmallBlind : BetSlideUnit::BigBlind;
    for (int i = 0; i < presetCount; ++i) {
        ReadPreset(_preFlop[i], settings[PreFlopKey(i)].toString(preFlopDefaults[i]), preFlopNames);
        ReadPreset(_postFlop[i], settings[PostFlopKey(i)].toString(postFlopDefaults[i]), postFlopNames);
    }
}

// An index outside 0 to 3 gets a fixed answer instead of an array access: Min here, and 3 or 50
// from the amount getters.
PreFlopBetType GameSettingManager::GetPreFlopBetType(int index) const {
    return IsPreset(index) ? _preFlop[index].type : PreFlopBetType::Min;
}

float GameSettingManager::GetPreFlopBetAmount(int index) const {
    return IsPreset(index) ? _preFlop[index].amount : 3;
}

PostFlopBetType GameSettingManager::GetPostFlopBetType(int index) const {
    return IsPreset(index) ? _postFlop[index].type : PostFlopBetType::Min;
}

float GameSettingManager::GetPostFlopBetAmount(int index) const {
    return IsPreset(index) ? _postFlop[index].amount : 50;
}

// Only BigBlind carries its amount, with one decimal: 2.5 becomes "BigBlind:2.5". Other types are
// saved by name alone, so their amount is not stored.
QString GameSettingManager::GetPreFlopBetData(PreFlopBetType type, float amount) {
    const QString name = preFlopNames.value(static_cast<int>(type));
    return type == PreFlopBetType::BigBlind ? Format("{0}:{1:F1}", name, amount) : name;
}

// Only PercentOfPot carries an amount, rounded to a whole number: 33.4 is written as
// "PercentOfPot:33".
QString GameSettingManager::GetPostFlopBetData(PostFlopBetType type, float amount) {
    const QString name = postFlopNames.value(static_cast<int>(type));
    return type == PostFlopBetType::PercentOfPot ? Format("{0}:{1:F0}", name, amount) : name;
}

// Index 0 gives "bet_pre_flop_1st"; an index past the list gives the bare prefix.
QString GameSettingManager::PreFlopKey(int index) {
    return "bet_pre_flop_" + ordinals.value(index);
}

QString GameSettingManager::PostFlopKey(int index) {
    return "bet_post_flop_" + ordinals.value(index);
}

QJsonObject GameSettingManager::GetSettingData() const {
    QJsonObject settings = GetBettingSettingData();
    settings["language"] = static_cast<int>(_language);
    settings["card_setting"] = static_cast<int>(_cardSetting);
    // Flags go out as 1 or 0, the numbers that ReadFlag understands.
    for (const Flag& flag : flags)
        settings[flag.key] = this->*flag.field ? 1 : 0;
    return settings;
}

QJsonObject GameSettingManager::GetBettingSettingData() const {
    QJsonObject settings{{"bet_slide_unit", static_cast<int>(_betSlideUnit)}};
    for (int i = 0; i < presetCount; ++i) {
        settings[PreFlopKey(i)] = GetPreFlopBetData(_preFlop[i].type, _preFlop[i].amount);
        settings[PostFlopKey(i)] = GetPostFlopBetData(_postFlop[i].type, _postFlop[i].amount);
    }
    return settings;
}

// QJsonObject keeps its keys sorted, so writing it out directly would lose this order; the text is
// put together by hand instead.
QString GameSettingManager::ToText(const QJsonObject& settings) {
    // The keys go out in the order that the server has always been sent, and any other key after them.
    QStringList order{"language",
                      "notification",
                      "bgm",
                      "sound_effect",
                      "vibration",
                      "auto_rebuy",
                      "run_it_multi_time",
                      "all_in_insurance",
                      "rabbit_hunting",
                      "emoji",
                      "card_setting",
                      "auto_switch_table",
                      "bet_slide_unit"};
    for (int i = 0; i < presetCount; ++i)
        order.append(PreFlopKey(i));
    for (int i = 0; i < presetCount; ++i)
        order.append(PostFlopKey(i));
    for (const QString& key : settings.keys()) {
        if (!order.contains(key))
            order.append(key);
    }

    // A QJsonDocument holds an array or an object, not a single value. The value is wrapped in an
    // array and the two brackets are cut off, so bgm becomes ["bgm"] and then "bgm", with quoting
    // and escapes done by Qt.
    const auto json = [](const QJsonValue& value) {
        const QByteArray inList = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(inList.mid(1, inList.size() - 2));
    };
    QStringList members;
    for (const QString& key : order) {
        // Listed keys that the object lacks are skipped, so a partial object, such as the one from
        // GetBettingSettingData, also gives valid JSON.
        if (settings.contains(key))
            members.append(json(key) + ':' + json(settings[key]));
    }
    return '{' + members.join(',') + '}';
}

// Changes existing keys only: an unknown key, or any key while the temporary object is empty, is
// ignored.
void GameSettingManager::SetTempSettingData(const QString& key, const QJsonValue& value) {
    if (!_tempSettingJsonData.contains(key))
        return;
    // Looks the value up at each call, so the second log line shows the new one.
    const auto stored = [&] { return _tempSettingJsonData.value(key).toVariant().toString(); };
    JQDebug::Log("GameSettingManager", "Before [{0}]", stored());
    // Booleans are stored as 1 or 0, the form GetSettingData uses, so the temporary object keeps
    // one form for flags.
    _tempSettingJsonData[key] = value.isBool() ? QJsonValue(value.toBool() ? 1 : 0) : value;
    JQDebug::Log("GameSettingManager", "After [{0}]", stored());
}
