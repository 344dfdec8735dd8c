/*
 * Shows a message with one or two buttons and reports which was pressed. ShowPopup looks up the
 * requested type in a table that fixes the buttons, their default captions and the confirm answer,
 * then lets the parameters replace the captions. Every answering button goes through Answer, which
 * stores the code and closes; ClosePopup then hands that code to the callback.
 */
#include "framework/dialogs/MessageBoxPopup.h"

#include "boot/device/SoundManager.h"
#include "engine/services/Desktop.h"
#include "framework/JQDebug.h"
#include "framework/UIUtil.h"

REGISTER_BEHAVIOUR(MessageBoxPopup);

namespace {

// What sets one type of box apart from another; a new type needs just a row in the table below.
struct BoxKind {
    E_MESSAGEBOX_TYPE type;
    const char* confirmTerm;
    E_BUTTON_TYPE confirmAnswer;
    const char* cancelTerm; // null: no cancel button
    bool hasCross;
};

// CONFIRM has neither cancel nor cross, so its confirm button is the one button that closes it.
constexpr BoxKind kBoxKinds[] = {
    {E_MESSAGEBOX_TYPE::OK, "common_ok", E_BUTTON_TYPE::Ok, nullptr, true},
    {E_MESSAGEBOX_TYPE::YESNO, "common_yes", E_BUTTON_TYPE::Yes, "common_no", true},
    {E_MESSAGEBOX_TYPE::CONFIRMCANCEL, "common_confirm", E_BUTTON_TYPE::Yes, "common_cancel", true},
    {E_MESSAGEBOX_TYPE::CONFIRM, "common_confirm", E_BUTTON_TYPE::Yes, nullptr, false},
};

void ShowTextOrTerm(const Label& label, const QString& text, const char* term) {
    if (text.isEmpty())
        label.SetTerm(term);
    else
        label.SetText(text);
}

} // namespace

void MessageBoxPopup::Awake() {
    // Reads _confirmAnswer at the click, not here, because the type is known only once ShowPopup
    // runs.
    _buttonConfirm.OnClick(this, [this] { Answer(_confirmAnswer); });
    _buttonCancel.OnClick(this, [this] { Answer(E_BUTTON_TYPE::No); });
    // The cross counts as No, even in an OK box that has no cancel button.
    _buttonClose.OnClick(this, [this] { Answer(E_BUTTON_TYPE::No); });
    _buttonCopy.OnClick(this, [this] {
        UIUtil::PlayClick();
        Desktop::Copy(_inputCopy.Text());
        _buttonCopy.Caption().SetTerm("common_copied");
    });
}

bool MessageBoxPopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    if (!bag.IsExistKey("Type")) {
        JQDebug::LogErr("MessageBoxPopup", "ShowPopup - _vParam.IsExistKey(Type) is false");
        return false;
    }
    const auto type = bag.Get<E_MESSAGEBOX_TYPE>("Type");
    const BoxKind* kind = std::ranges::find(kBoxKinds, type, &BoxKind::type);
    // Refused rather than shown without buttons.
    if (kind == std::end(kBoxKinds)) {
        JQDebug::LogErr("MessageBoxPopup", "ShowPopup - no box of type [{0}]", static_cast<int>(type));
        return false;
    }
    _closeMessageBox = bag.Get<OnCloseMessageBox>("callback");
    _confirmAnswer = kind->confirmAnswer;

    ShowTextOrTerm(_textTitle, bag.GetString("Title"), "common_notice");
    _textMsg.SetText(bag.GetString("message"));
    ShowTextOrTerm(_buttonConfirm.Caption(), bag.GetString("ConfirmButtonText"), kind->confirmTerm);
    // Without a cancel term there is no default caption to fall back on, and the button is hidden
    // below.
    if (kind->cancelTerm)
        ShowTextOrTerm(_buttonCancel.Caption(), bag.GetString("CancelButtonText"), kind->cancelTerm);
    _buttonCancel.SetActive(kind->cancelTerm != nullptr);
    _buttonClose.SetActive(kind->hasCross);
    // A text to copy, such as an address that the player may take elsewhere.
    const QString copyText = bag.GetString("CopyText");
    _inputCopy.SetActive(!copyText.isEmpty());
    _inputCopy.SetText(copyText);
    // Puts the caption back after an earlier copy changed it.
    _buttonCopy.Caption().SetTerm("common_copy");

    SoundManager::Instance().PlaySound(Sound::Popup);
    return InstantiatePopup::ShowPopup();
}

// Runs the callback for any close, not just for a button. A second close finds the callback
// already taken and calls nothing.
void MessageBoxPopup::ClosePopup() {
    InstantiatePopup::ClosePopup();
    // Taken out first: the callback may close every popup, this one included.
    if (const OnCloseMessageBox callback = std::exchange(_closeMessageBox, nullptr))
        callback(_returnCode);
}

void MessageBoxPopup::Answer(E_BUTTON_TYPE answer) {
    UIUtil::PlayClick();
    // Must come before the close, which passes this value on.
    _returnCode = answer;
    ClosePopup();
}
