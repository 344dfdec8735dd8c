#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

class ClubInfo;

// One of the player's clubs in a list. A tap opens the club's home, by asking for its main view.
class griditem_ClubList final : public Behaviour {
public:
    void Set(const ClubInfo& club);
    int32_t ClubNumber() const { return _clubNumber; }

private:
    void Awake() override;
    void OnClick();

    UI_FIELD(Image, _clubMark);
    UI_FIELD(Image, _imageClubCustomMark);
    UI_FIELD(Icon, _memberClassMark);
    UI_FIELD(Label, _textName);
    UI_FIELD(Label, _textMemberCount);
    UI_FIELD(Label, _textTableCount);
    UI_FIELD(Node, _goClubState);
    UI_FIELD(Node, _goUnionState);

    int32_t _clubNumber = -1;
    bool _isTapped = false; // a second tap within 2 s would ask again
};
