// The general tab of both settings popups (ui/Settings/SystemTab.qml). It shows the saved settings when it is made.
// Edits go to the pending copy, which the popup around it resets and saves.

#include "boot/GameSettingManager.h"
#include "engine/Widgets.h"
#include "framework/GlobalFunction.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "sdk/push/Push.h"

// The tab at a table: sound, table options and the card design.
class GameSettingPopupSystemTabBase : public Behaviour {
protected:
    void Awake() override;
    // `changed` hears of the player's changes at once, before any save.
    void Bind(const Toggle& toggle, const QString& key, void (*changed)(bool) = nullptr);
    // Static, because the handlers that call it capture no tab: a key and a value are all it
    // needs.
    static void Store(const QString& key, const QJsonValue& value);

private:
    void SetUpCardDesigns();
    void StepCardDesign(int step);

    UI_FIELD(Toggle, _toggleBGM);
    UI_FIELD(Toggle, _toggleSoundEffect);
    UI_FIELD(Toggle, _toggleVibration);
    UI_FIELD(Toggle, _toggleAutoRebuy);
    UI_FIELD(Toggle, _toggleRunItMultiTime);
    UI_FIELD(Toggle, _toggleAllInInsurance);
    UI_FIELD(Toggle, _toggleRabbitHunting);
    UI_FIELD(Toggle, _toggleEmoji);
    UI_FIELD(Toggle, _toggleAutoSwitchTable);
    UI_FIELD(SnapList, _cardDesigns);
    UI_FIELD(Node, _cardDesignDots);
    UI_FIELD(Button, _buttonPrevDesign);
    UI_FIELD(Button, _buttonNextDesign);
};

// The lobby's tab, which adds the language and the notifications.
class GameSettingPopupSystemTab final : public GameSettingPopupSystemTabBase {
    void Awake() override;

    UI_FIELD(Dropdown, _comboBoxLanguage);
    UI_FIELD(Toggle, _toggleNotification);
};

REGISTER_BEHAVIOUR(GameSettingPopupSystemTabBase);
REGISTER_BEHAVIOUR(GameSettingPopupSystemTab);

namespace {

// The list and the dots count designs from 0, while the saved setting holds the enum's value. This
// offset converts between the two.
constexpr int kFirstDesign = static_cast<int>(CardDefine::Variation::Variation_0);
constexpr int kDesignCount = static_cast<int>(CardDefine::Variation::Max) - kFirstDesign;

// The list has no ends, so an item's index may be negative. Counts from 0.
int DesignAt(int index) {
    // In C++ the remainder of a negative number is negative, hence the second step. With five
    // designs, say, index -1 gives -1, then 4, then 4, the last design; index 7 gives 2, then 7,
    // then 2.
    return (index % kDesignCount + kDesignCount) % kDesignCount;
}

} // namespace

void GameSettingPopupSystemTabBase::Awake() {
    // Each key names a field of the settings object, for reading the saved value as well as for
    // storing the edit, so it must match on both sides.
    Bind(_toggleBGM, "bgm");
    Bind(_toggleSoundEffect, "sound_effect");
    Bind(_toggleVibration, "vibration");
    Bind(_toggleAutoRebuy, "auto_rebuy");
    Bind(_toggleRunItMultiTime, "run_it_multi_time");
    Bind(_toggleAllInInsurance, "all_in_insurance");
    Bind(_toggleRabbitHunting, "rabbit_hunting");
    Bind(_toggleEmoji, "emoji");
    Bind(_toggleAutoSwitchTable, "auto_switch_table");
    SetUpCardDesigns();
}

void GameSettingPopupSystemTabBase::Bind(const Toggle& toggle, const QString& key, void (*changed)(bool)) {
    // Set before the handler is attached, so that showing the saved value does not count as an
    // edit. A key that is missing from the settings reads as 0 and shows as off.
    toggle.SetOn(GameSettingManager::Instance().GetSettingData().value(key).toInt() == 1);
    toggle.OnChanged(this, [key, changed](bool on) {
        Store(key, on);
        if (changed)
            changed(on);
    });
}

void GameSettingPopupSystemTabBase::Store(const QString& key, const QJsonValue& value) {
    GameSettingManager::Instance().SetTempSettingData(key, value);
    // The popup listens for this signal to compare the copies again; without it the Save button
    // would keep its old state after an edit. It must follow the write, or the comparison would
    // miss the new value.
    SignalManager::Emit(stringSignalGameSetting);
}

void GameSettingPopupSystemTabBase::SetUpCardDesigns() {
    // Rows are made on demand for any index the endless list asks for, and DesignAt folds that
    // index onto a real design.
    _cardDesigns.OnFillRow(this, [this](int index) {
        const Node row = _cardDesigns.NewRow("Settings/CardDesign");
        row.Set("design", DesignAt(index));
        return row;
    });
    // From enum value to list index: if the first design had the value 1, a saved 3 would be index
    // 2.
    const int saved = static_cast<int>(GameSettingManager::Instance().GetCardSetting()) - kFirstDesign;
    _cardDesigns.JumpTo(saved);
    _cardDesignDots.Set("count", kDesignCount);
    _cardDesignDots.Set("index", saved);
    // Attached after the jump to the saved design, so opening the tab stores nothing. Arrows and
    // swipes alike end here, which keeps the dots and the pending copy in step with the list.
    _cardDesigns.OnChanged(this, [this](int index) {
        _cardDesignDots.Set("index", DesignAt(index));
        // Back from the list index to the enum's value, the reverse of the subtraction above.
        Store("card_setting", kFirstDesign + DesignAt(index));
    });
    _buttonPrevDesign.OnClick(this, [this] { StepCardDesign(-1); });
    _buttonNextDesign.OnClick(this, [this] { StepCardDesign(1); });
}

void GameSettingPopupSystemTabBase::StepCardDesign(int step) {
    UIUtil::PlayClick();
    // Moves the list and nothing else; the dots and the setting follow through OnChanged. The sum
    // may fall below 0 or pass the last design, which DesignAt allows for.
    _cardDesigns.SnapTo(_cardDesigns.Target() + step);
}

void GameSettingPopupSystemTab::Awake() {
    // The base must be called explicitly, as this override replaces it; it sets up the toggles and
    // card designs that both tabs have.
    GameSettingPopupSystemTabBase::Awake();

    GlobalFunction::InitializeLanguageComboBox(_comboBoxLanguage);
    // The list is filled first, since the index to select refers to its entries, and the handler
    // comes last, so the selection is not stored as an edit.
    _comboBoxLanguage.Select(GlobalFunction::GetLanguageComboBoxIndex(GameSettingManager::Instance().GetLanguage()));
    _comboBoxLanguage.OnChanged(
        this, [](int index) { Store("language", static_cast<int>(GlobalFunction::GetLanguage(index))); });

    // The notification switch has a second effect: it tells the push service at once, while the
    // key itself waits for Save like the others.
    Bind(_toggleNotification, "notification",
         [](bool on) { sarveth::Push::SetPushNotification(on ? sarveth::PushOption::On : sarveth::PushOption::Off); });
}
