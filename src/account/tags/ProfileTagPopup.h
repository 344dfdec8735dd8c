#pragma once

#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"

// Tags another player with one of eight colours, or none, and names the colours; the names are the player's own and
// the same for everyone tagged. A save writes the tag into the open table: its profile popup and the player's seat.
class ProfileTagPopup final : public InstantiatePopup {
public:
    enum class E_TAG_COLOR { Unknown = -1, red = 1, Yellow, Green, Blue, Purple, Pink, Orange, Indigo, MAX };
    static constexpr int kColours = 8;

    bool ShowPopup() override;

    // The colour whose toggle is on; none reads as no tag.
    int GetToggleIndex() const;
    bool CheckChangeTagData() const;

private:
    void Awake() override;
    Routine DoGetTagInfo();
    Routine DoSaveTagInfo();
    void CheckInputText(const QString& name, int colour);
    void ShowSave();
    void WriteBack(int colour);

    UI_FIELDS(Toggle, _toggleTag);        // by colour, 0 is none
    UI_FIELDS(InputField, _InputTagText); // by colour; 0 is never sent
    UI_FIELDS(Icon, _imageTagColor);      // by colour
    UI_OPTIONAL(Button, _btnSave);
    UI_FIELD(Button, _buttonClose);

    int64_t _userNo = 0;
    int32_t _tag = 0;
    std::array<QString, kColours> _names; // of the colours 1 to 8
    // A save would overwrite the names with what the template shows, so none is offered until they have been read.
    bool _isLoaded = false;
};
