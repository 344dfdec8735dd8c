/*
 * Wires the strip's controls: the switch shows or hides one node, and each slot's two buttons pass
 * its index, 0 to 2, to the handlers that Bind stored.
 */
#include "club/games/PresetStrip.h"

#include "framework/PopupManager.h"
#include "framework/UIUtil.h"

REGISTER_BEHAVIOUR(ClubPresetStrip);

void ClubPresetStrip::Awake() {
    _togglePreset.OnChanged(this, [this](bool on) { _goPresetOn.SetActive(on); });
    for (int slot = 0; slot < 3; ++slot) {
        Loads()[size_t(slot)].OnClick(this, [this, slot] {
            // Looked up at the click, so Bind may come after Awake.
            if (_load)
                _load(slot);
        });
        Saves()[size_t(slot)].OnClick(this, [this, slot] {
            if (_save)
                _save(slot);
        });
    }
    _buttonPresetGuide.OnClick(this, [] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowGuidePopup(GuidePopupType::Small, Terms::Get("common_notice"),
                                                Terms::Get("clubgame_preset_guide"));
    });
}
