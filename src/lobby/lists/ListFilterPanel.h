#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "lobby/lists/ListFilters.h"

// The filter panel of every game type (Lobby/ListFilterPanel). Nothing changes until it is saved.
class ListFilterPanel final : public Behaviour {
public:
    void Show(E_GAME_TYPE game, std::function<void()> onSaved);
    void Hide() const { SetActive(false); }

private:
    void Awake() override;
    // Before the screen behind it can take the back key.
    void EarlyUpdate() override;
    double StepsDue() const override { return OnlyOnEvents; }

    void OnClickSave();
    void OnClickFilterClose();

    UI_FIELDS(Node, _section);
    UI_FIELDS(Label, _textSection);
    UI_FIELDS(Toggle, _check); // equally many in each section
    UI_FIELD(Button, _buttonSave);
    UI_FIELD(Button, _buttonCancel);
    UI_FIELD(Button, _buttonOutside);

    std::vector<std::pair<ListFilters::Option, Toggle>> _shown;
    std::function<void()> _onSaved;
};
