/*
 * Declares a message box that overrides both showing and closing, so that its callback is tied to
 * the close itself and not to single buttons.
 */
#pragma once

#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"

// The box of PopupManager::ShowMessageBox. Its callback runs exactly once, as the close starts.
class MessageBoxPopup final : public InstantiatePopup {
public:
    using E_MESSAGEBOX_TYPE = ::E_MESSAGEBOX_TYPE;
    using E_BUTTON_TYPE = ::E_BUTTON_TYPE;

    bool ShowPopup() override;
    void ClosePopup() override;

private:
    void Awake() override;
    void Answer(E_BUTTON_TYPE answer);

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textMsg);
    UI_FIELD(Button, _buttonConfirm);
    UI_FIELD(Button, _buttonCancel);
    UI_FIELD(Button, _buttonClose);
    UI_FIELD(InputField, _inputCopy);
    UI_FIELD(Button, _buttonCopy);

    OnCloseMessageBox _closeMessageBox;
    E_BUTTON_TYPE _confirmAnswer = E_BUTTON_TYPE::Ok;
    // Stays Unknown until a button answers, so a close from elsewhere before that reports Unknown.
    E_BUTTON_TYPE _returnCode = E_BUTTON_TYPE::Unknown;
};
