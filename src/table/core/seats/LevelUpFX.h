#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Displays.h"

// A seat's level-up (ui/Table/seats/LevelUp.qml): for the player a badge whose number counts up, for others a tag.
class LevelUpFX final : public Behaviour {
public:
    // Nothing for equal levels. `isShow`: the table is on screen, so it is heard. Another player's effect plays over
    // `parent`, if there is one.
    void Play(bool isShow, int fromLevel, int toLevel, bool myPlayer, const Node& parent = {});
    void Reset() const { _textLevelValue.SetActive(false); }

private:
    void OnDisable() override;
    void CountLevel(int fromLevel, int toLevel);

    UI_FIELD(Node, _goMyEffect);
    UI_FIELD(Node, _goOtherPlayerEffect);
    UI_FIELD(Label, _textLevelValue);
};
