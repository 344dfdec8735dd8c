#pragma once

#include "boot/DataManager.h"
#include "framework/JQMonoSingleton.h"
#include "poker/Card.h"

#include <QJsonObject>
#include <array>

enum class BetSlideUnit { BigBlind, SmallBlind };
enum class PreFlopBetType { Min, BigBlind, Pot, Max };
enum class PostFlopBetType { Min, PotOneThird, PotOneSecond, PotTwoThird, PotThreeFourth, PercentOfPot, Pot, Max };

// The player's settings. The login server keeps them as one JSON text: a popup edits the pending copy and sends it,
// and the settings change when the server's answer is loaded.
class GameSettingManager final : public JQMonoSingleton<GameSettingManager> {
public:
    // A missing or unusable value keeps the current one, except that the bet presets and "auto_switch_table", which
    // older accounts lack, take their defaults when missing. False, with nothing changed, for no JSON object.
    bool Load(const QString& json);

    DataManager::Language GetLanguage() const { return _language; }
    bool IsNotification() const { return _notification; }
    bool IsBGM() const { return _bgm; }
    bool IsSoundEffect() const { return _soundEffect; }
    bool IsVibration() const { return _vibration; }
    bool IsAutoRebuy() const { return _autoRebuy; }
    bool IsRunItMultiTime() const { return _runItMultiTime; }
    bool IsAllInInsurance() const { return _allInInsurance; }
    bool IsRabbitHunting() const { return _rabbitHunting; }
    bool IsEmoji() const { return _emoji; }
    bool IsAutoSwitchTable() const { return _autoSwitchTable; }
    CardDefine::Variation GetCardSetting() const { return _cardSetting; }
    void SetCardSetting(CardDefine::Variation design) { _cardSetting = design; }
    BetSlideUnit GetBetSliderUnit() const { return _betSlideUnit; }

    // The four quick-bet buttons, from 0. Amounts are big blinds before the flop and percent of the pot after it.
    PreFlopBetType GetPreFlopBetType(int index) const;
    float GetPreFlopBetAmount(int index) const;
    PostFlopBetType GetPostFlopBetType(int index) const;
    float GetPostFlopBetAmount(int index) const;

    // A preset as the settings spell it: "Pot", "BigBlind:2.5", "PercentOfPot:75".
    static QString GetPreFlopBetData(PreFlopBetType type, float amount);
    static QString GetPostFlopBetData(PostFlopBetType type, float amount);
    // "bet_pre_flop_1st" and so on.
    static QString PreFlopKey(int index);
    static QString PostFlopKey(int index);

    QJsonObject GetSettingData() const;
    QJsonObject GetBettingSettingData() const;
    // The text that the login server is sent: the keys in the order above, then any others.
    static QString ToText(const QJsonObject& settings);

    void ResetTempSettingData() { _tempSettingJsonData = GetSettingData(); }
    const QJsonObject& GetTempSettingData() const { return _tempSettingJsonData; }
    // Flags are 1 and 0. A key that the settings do not have is ignored.
    void SetTempSettingData(const QString& key, const QJsonValue& value);

private:
    template <class Type>
    struct Preset {
        Type type = Type::Min;
        float amount = 0;
    };

    struct Flag {
        const char* key;
        bool GameSettingManager::*field;
    };
    static const std::array<Flag, 10> flags;

    void Awake() override { ResetTempSettingData(); }
    void LoadBetting(const QJsonObject& settings);

    DataManager::Language _language = DataManager::Language::EN;
    bool _notification = true;
    bool _bgm = true;
    bool _soundEffect = true;
    bool _vibration = true;
    bool _autoRebuy = true;
    bool _runItMultiTime = true;
    bool _allInInsurance = true;
    bool _rabbitHunting = true;
    bool _emoji = true;
    bool _autoSwitchTable = true;
    CardDefine::Variation _cardSetting = CardDefine::Variation::Variation_0;
    BetSlideUnit _betSlideUnit = BetSlideUnit::BigBlind;
    std::array<Preset<PreFlopBetType>, DataManager::BETTING_BUTTON_COUNT> _preFlop;
    std::array<Preset<PostFlopBetType>, DataManager::BETTING_BUTTON_COUNT> _postFlop;
    QJsonObject _tempSettingJsonData;
};
