// The strip of three saved settings at the top of a creation tab: a switch that opens it, and for each slot its name,
// Load and Save. The tab says what Load and Save do; the strip shows what a PresetSlots holds.
#pragma once

#include "club/games/PresetSlots.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"

#include <array>
#include <functional>

class ClubPresetStrip final : public Behaviour {
public:
    using OnSlot = std::function<void(int slot)>;

    void Bind(OnSlot load, OnSlot save) {
        _load = std::move(load);
        _save = std::move(save);
    }
    // Shut, as a tab opens.
    void Close() const {
        _togglePreset.SetOn(false);
        _goPresetOn.SetActive(false);
    }
    // A slot without a preset reads as such; loading it clicks and changes nothing.
    template <class Record>
    void Show(const PresetSlots<Record>& slots) const {
        for (int slot = 0; slot < PresetSlots<Record>::kSlots; ++slot) {
            const bool filled = slots.Get(slot) != nullptr;
            Names()[size_t(slot)].SetText(slots.Label(slot));
            Names()[size_t(slot)].SetColor(filled ? "text" : "secondary");
            Backgrounds()[size_t(slot)].SetHighlighted(filled);
        }
    }

private:
    void Awake() override;

    std::array<Label, 3> Names() const { return {_textPresetName0, _textPresetName1, _textPresetName2}; }
    std::array<Panel, 3> Backgrounds() const {
        return {_imagePresetBackground0, _imagePresetBackground1, _imagePresetBackground2};
    }
    std::array<Button, 3> Loads() const { return {_buttonOpenPreset0, _buttonOpenPreset1, _buttonOpenPreset2}; }
    std::array<Button, 3> Saves() const { return {_buttonSetPreset0, _buttonSetPreset1, _buttonSetPreset2}; }

    UI_FIELD(Toggle, _togglePreset);
    UI_FIELD(Node, _goPresetOn);
    UI_FIELD(Button, _buttonPresetGuide);
    UI_FIELD(Label, _textPresetName0);
    UI_FIELD(Label, _textPresetName1);
    UI_FIELD(Label, _textPresetName2);
    UI_FIELD(Panel, _imagePresetBackground0);
    UI_FIELD(Panel, _imagePresetBackground1);
    UI_FIELD(Panel, _imagePresetBackground2);
    UI_FIELD(Button, _buttonOpenPreset0);
    UI_FIELD(Button, _buttonOpenPreset1);
    UI_FIELD(Button, _buttonOpenPreset2);
    UI_FIELD(Button, _buttonSetPreset0);
    UI_FIELD(Button, _buttonSetPreset1);
    UI_FIELD(Button, _buttonSetPreset2);

    OnSlot _load;
    OnSlot _save;
};
