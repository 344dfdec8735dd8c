/*
 * Asks the player for a line of text and passes it to the callback given in the parameters. The
 * button and the Enter key both lead to OnClickConfirm, and from there to Answer, which closes the
 * popup and calls back. The second popup builds on the first: it sets its rules before the base
 * fills the field, then checks them again at each change and overrides the confirm step.
 */
#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/popups/PopupArguments.h"
#include "framework/text/TextChecks.h"

// A title, a field and a button. It answers with whatever was typed, nothing included.
class InputPopup : public InstantiatePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        _textTitle.SetText(bag.GetString("title"));
        _input.Placeholder().SetText(bag.GetString("placeholder"));
        _input.SetText(bag.GetString("inputText"));
        _buttonConfirm.Caption().SetText(bag.GetString("buttonText"));
        _onCloseInputPopup = bag.Get<OnTextChosen>("callback");

        SoundManager::Instance().PlaySound(Sound::Popup);
        const bool shown = InstantiatePopup::ShowPopup();
        _input.Focus();
        return shown;
    }

protected:
    void Awake() override {
        // The method is virtual, so these two connections reach the override in a derived popup as
        // well.
        _buttonConfirm.OnClick(this, &InputPopup::OnClickConfirm);
        _input.OnSubmit(this, &InputPopup::OnClickConfirm);
        _buttonClose.OnClick(this, &InputPopup::ClosePopup);
    }

    virtual void OnClickConfirm() {
        UIUtil::PlayClick();
        Answer();
    }

    // Closes first, so that a callback which opens this popup again keeps it open.
    void Answer() {
        // A second confirm that arrives once the popup is closed is dropped, so the callback does
        // not run twice.
        if (IsClose())
            return;
        ClosePopup();
        if (const OnTextChosen callback = _onCloseInputPopup)
            callback(_input.Text());
    }

    UI_FIELD(Label, _textTitle);
    UI_FIELD(InputField, _input);
    UI_FIELD(Button, _buttonConfirm);
    UI_FIELD(Button, _buttonClose);

    OnTextChosen _onCloseInputPopup;
};
REGISTER_BEHAVIOUR(InputPopup);

// The same with a description, and rules that keep the button disabled until the text will do.
class InputDescriptionPopup final : public InputPopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        _textDescription.SetText(bag.GetString("description"));
        _textDescription.SetActive(!_textDescription.Text().isEmpty());
        _input.SetContent(static_cast<InputField::Content>(bag.Get<InputContentType>("contentType")));
        _enableCondition = bag.Get<InputEnableCondition>("EnableCondition");
        _conditionParam = bag.GetInt("ConditionParam");
        const bool shown = InputPopup::ShowPopup();
        // The base has just set the caption from the parameters, so the default can be filled in
        // only now.
        if (_buttonConfirm.Caption().Text().isEmpty())
            _buttonConfirm.Caption().SetTerm("common_confirm");
        // Judges the text that the popup opens with, before the player has changed anything.
        CheckEnableConfirmButton();
        return shown;
    }

private:
    void Awake() override {
        InputPopup::Awake();
        _input.OnChanged(this, &InputDescriptionPopup::CheckEnableConfirmButton);
    }

    void OnClickConfirm() override {
        // Enter does not go through the button, so its disabled state must be tested here too. An
        // empty text is refused even with no rules set.
        if (_onCloseInputPopup && !_input.Text().isEmpty() && !_buttonConfirm.IsDisable())
            Answer();
    }

    // Adding a flag that is already there changes nothing: 101 with 100 stays 101, so it is set,
    // but 101 with 010 becomes 111, so it is not.
    bool IsExistEnableCondition(InputEnableCondition condition) const {
        return (_enableCondition | condition) == _enableCondition;
    }

    void CheckEnableConfirmButton() {
        using enum InputEnableCondition;
        const QString text = _input.Text();
        // A rule counts only if its flag is set, and one broken rule disables the button. With
        // Length and a parameter of 6, five characters are too few and six will do.
        _buttonConfirm.SetDisable(
            (IsExistEnableCondition(Length) && text.size() < _conditionParam) ||
            (IsExistEnableCondition(EmailFormat) && !GlobalFunction::IsEmailFormat(text)) ||
            (IsExistEnableCondition(SpecialCharacter) && GlobalFunction::CheckSpecialCharacter(text, true)));
    }

    UI_FIELD(Label, _textDescription);

    InputEnableCondition _enableCondition = InputEnableCondition::None;
    int32_t _conditionParam = 0;
};
REGISTER_BEHAVIOUR(InputDescriptionPopup);
