/*
 * Shows a message with either an OK button or a yes/no pair, and reports the choice through a
 * callback taken from the parameters. The buttons all go through Answer, which has to store the
 * code before it closes the box, because ClosePopup passes that code on. A box that is closed
 * without a button reports Unknown.
 */
#include "engine/Widgets.h"
#include "framework/UIUtil.h"
#include "table/actions/popups/TablePopup.h"
#include "table/actions/popups/TablePopupArguments.h"

// A question over one table; the others play on. Its callback runs exactly once, after the box is unregistered.
class TableMessageBoxPopup final : public TablePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        const auto type = bag.Get<E_MESSAGEBOX_TYPE>("Type");
        _buttonOk.SetActive(type == E_MESSAGEBOX_TYPE::OK);
        _buttonYes.SetActive(type == E_MESSAGEBOX_TYPE::YESNO);
        _buttonNo.SetActive(type == E_MESSAGEBOX_TYPE::YESNO);
        _textMsg.SetText(bag.GetString("message"));
        _closeMessageBox = bag.Get<OnCloseTableMessageBox>("callback");
        return TablePopup::ShowPopup();
    }

    void ClosePopup() override {
        TablePopup::ClosePopup();
        // Empties the member before the call, so a second close, even one made from inside the
        // callback, finds nothing left to run.
        if (const OnCloseTableMessageBox callback = std::exchange(_closeMessageBox, nullptr))
            callback(_returnCode, GetParam().GetLong("gcKey"));
    }

private:
    void Awake() override {
        _buttonOk.OnClick(this, [this] { Answer(E_BUTTON_TYPE::Ok); });
        _buttonYes.OnClick(this, [this] { Answer(E_BUTTON_TYPE::Yes); });
        _buttonNo.OnClick(this, [this] { Answer(E_BUTTON_TYPE::No); });
        _buttonClose.OnClick(this, [this] { Answer(E_BUTTON_TYPE::Unknown); });
    }

    void Answer(E_BUTTON_TYPE answer) {
        UIUtil::PlayClick();
        _returnCode = answer;
        ClosePopup();
    }

    UI_FIELD(Label, _textMsg);
    UI_FIELD(Button, _buttonOk);
    UI_FIELD(Button, _buttonYes);
    UI_FIELD(Button, _buttonNo);
    UI_FIELD(Button, _buttonClose);

    OnCloseTableMessageBox _closeMessageBox;
    E_BUTTON_TYPE _returnCode = E_BUTTON_TYPE::Unknown;
};

REGISTER_BEHAVIOUR(TableMessageBoxPopup);
