#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"

// The list of national flags, with a search. For the player's own flag the choice is sent to the server, which closes
// the list when it has stored it; for a club's flag the choice goes to the caller.
class ProfileChangeFlagPopup final : public InstantiatePopup {
public:
    using Type = ChangeFlagPopupType;
    static constexpr int kCountryCount = 200;

    bool ShowPopup() override;
    void OnCheckFlag(int code);

private:
    void Awake() override;
    Node FillRow(int index);
    void OnValueChange(const QString& text);
    void OnClickConfirm();

    UI_FIELD(ListView, _scroll);
    UI_FIELD(InputField, _inputField);
    UI_FIELD(Button, _goConfirmBtn);
    UI_FIELD(Button, _buttonClose);

    int _nationalCode = -1;
    int _changeNationalCode = -1;
    std::vector<int> _listNationalCode;
    bool _isSearchNation = false;
    std::array<bool, kCountryCount> isCheck{};
    Type _type = Type::Profile;
    OnTextChosen _onSelectNationalFlag;
};

// One country of the list.
class ProfileFlagRow final : public Behaviour {
public:
    void UpdateInfo(int code, bool isChecked);

private:
    void Awake() override;

    UI_FIELD(Image, _imageFlag);
    UI_FIELD(Label, _textCountryName);
    UI_FIELD(Node, _goCheck);

    int _index = -1;
    bool _isCheck = false;
};
