/*
 * Fills its rows once, in Awake, and then wires the controls so that a new kind or a new number
 * goes through Change, which redraws the row and stores it. A Row is copied into the callbacks, so
 * no handler has to look its row up again. The tab keeps no amounts of its own: they live in the
 * captions and the settings. The bet size toggles have no row and call Store directly.
 */
#include "boot/GameSettingManager.h"
#include "framework/JQDebug.h"
#include "framework/SignalManager.h"
#include "framework/UIUtil.h"
#include "table/actions/betting/BetPresets.h"
#include "table/actions/presets/BettingSetInputControls.h"

// The settings' betting tab (ui/Table/presets/BettingTab.qml): the slider's step and the quick-bet buttons. It shows
// the saved settings when it is made. Edits go to the pending copy, which the popup around it resets and saves.
class GameSettingPopupBettingTab final : public Behaviour {
    // A preset's row. Its drop-down lists the kinds in the order of their enumeration.
    struct Row {
        bool isPreFlop;
        // Counts from 0 and serves both the widget lists and the settings' getters and keys.
        int index;
        Dropdown kind;
        Button number; // shown only for the kind that takes one

        bool TakesNumber() const;
    };

    void Awake() override;
    // A keypad that was open when the tab was hidden does not come back with it.
    void OnEnable() override { _bettingSetInputControls->SetActive(false); }

    void Bind(const Row& row, int kind, float amount);
    void OnClickNumber(const Row& row);
    static void Display(const Row& row, float amount);
    static void Change(const Row& row, float amount);
    static void Store(const QString& key, const QJsonValue& value);

    UI_FIELD(ToggleGroup, _betSizeToggles);
    UI_FIELDS(Dropdown, _preFlopComboBox);
    UI_FIELDS(Button, _goPreFlopTextField);
    UI_FIELDS(Dropdown, _postFlopComboBox);
    UI_FIELDS(Button, _goPostFlopTextField);
    UI_FIELD(BettingSetInputControls, _bettingSetInputControls);
};

REGISTER_BEHAVIOUR(GameSettingPopupBettingTab);

namespace {

constexpr float kFirstBigBlinds = 3;
constexpr float kFirstPercent = 50;

} // namespace

// Reads the drop-down as it stands now, so the kind must be selected before Display asks.
bool GameSettingPopupBettingTab::Row::TakesNumber() const {
    return isPreFlop ? static_cast<PreFlopBetType>(kind.Selected()) == PreFlopBetType::BigBlind
                     : static_cast<PostFlopBetType>(kind.Selected()) == PostFlopBetType::PercentOfPot;
}

void GameSettingPopupBettingTab::Awake() {
    const GameSettingManager& saved = GameSettingManager::Instance();
    // Selected before the handler is attached, so that showing the saved value cannot count as an
    // edit. Bind keeps the same order for its drop-downs.
    _betSizeToggles.Select(static_cast<int>(saved.GetBetSliderUnit()));
    _betSizeToggles.OnChanged(this, [](int unit) { Store("bet_slide_unit", unit); });
    // A template with fewer rows than there are presets binds the rows it has.
    const auto rows = std::min({std::ssize(_preFlopComboBox), std::ssize(_goPreFlopTextField),
                                std::ssize(_postFlopComboBox), std::ssize(_goPostFlopTextField)});
    if (rows < DataManager::BETTING_BUTTON_COUNT)
        JQDebug::LogErr("GameSettingPopupBettingTab", "{0} preset rows for {1} presets", rows,
                        DataManager::BETTING_BUTTON_COUNT);
    // The count is cut both ways: rows beyond the last preset stay unbound.
    for (int i = 0; i < std::min<int>(rows, DataManager::BETTING_BUTTON_COUNT); ++i) {
        Bind({true, i, _preFlopComboBox[i], _goPreFlopTextField[i]}, static_cast<int>(saved.GetPreFlopBetType(i)),
             saved.GetPreFlopBetAmount(i));
        Bind({false, i, _postFlopComboBox[i], _goPostFlopTextField[i]}, static_cast<int>(saved.GetPostFlopBetType(i)),
             saved.GetPostFlopBetAmount(i));
    }
}

void GameSettingPopupBettingTab::Bind(const Row& row, int kind, float amount) {
    row.kind.Select(kind);
    Display(row, amount);
    // A new kind starts at its first amount, 3 big blinds or 50 percent. A number typed earlier is
    // not remembered: going from 2.5 big blinds to another kind and back gives 3.
    row.kind.OnChanged(this, [row] { Change(row, row.isPreFlop ? kFirstBigBlinds : kFirstPercent); });
    row.number.OnClick(this, [this, row] { OnClickNumber(row); });
}

void GameSettingPopupBettingTab::OnClickNumber(const Row& row) {
    using Type = BettingSetInputControls::Type;
    UIUtil::PlayClick();
    // The keypad's callback runs only for a confirmed number, so closing the keypad leaves the row
    // and the setting as they were.
    _bettingSetInputControls->Show(row.isPreFlop ? Type::BigBlind : Type::PercentOfPot,
                                   [row](float amount) { Change(row, amount); });
}

void GameSettingPopupBettingTab::Display(const Row& row, float amount) {
    // The caption is set even while the button is hidden.
    row.number.SetActive(row.TakesNumber());
    row.number.Caption().SetText(row.isPreFlop ? MultiplierText(amount) : Format("{0:F0}", amount));
}

// Kind and amount are stored together under the row's one key, so a change to either writes both.
void GameSettingPopupBettingTab::Change(const Row& row, float amount) {
    using Settings = GameSettingManager;
    Display(row, amount);
    const int kind = row.kind.Selected();
    // The multiplier is written as it reads, "BigBlind:3" or "BigBlind:2.5".
    if (row.isPreFlop && static_cast<PreFlopBetType>(kind) == PreFlopBetType::BigBlind)
        Store(Settings::PreFlopKey(row.index), "BigBlind:" + MultiplierText(amount));
    else if (row.isPreFlop)
        Store(Settings::PreFlopKey(row.index), Settings::GetPreFlopBetData(static_cast<PreFlopBetType>(kind), amount));
    else
        Store(Settings::PostFlopKey(row.index),
              Settings::GetPostFlopBetData(static_cast<PostFlopBetType>(kind), amount));
}

void GameSettingPopupBettingTab::Store(const QString& key, const QJsonValue& value) {
    // The signal follows the write, so that a listener that reads the pending settings finds the
    // new value.
    GameSettingManager::Instance().SetTempSettingData(key, value);
    SignalManager::Emit(stringSignalGameSetting);
}
