/*
 * Puts the same text into both looks, shows the one that the type names, and leaves the rest to
 * timers that are set before the base popup opens.
 */
#include "engine/Widgets.h"
#include "table/actions/popups/TablePopup.h"
#include "table/actions/popups/TablePopupArguments.h"

// A line of text over a table that blocks nothing. One that lasts gets a close button.
class NoticeMessage final : public TablePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        const auto type = bag.Get<NoticeMessageType>("Type");
        _goNormal.SetActive(type == NoticeMessageType::Normal);
        _goSimple.SetActive(type == NoticeMessageType::Simple);
        _textMsg.SetText(bag.GetString("message"));
        _textMsgSimple.SetText(bag.GetString("message"));

        // A play time of zero or less sets no closing timer, so the message stays until something
        // else closes it. A play time of 5 closes it at 6, before the button would appear at 10.
        if (const double playTime = bag.GetDouble("PlayTime"); playTime > 0)
            After(playTime + kLinger, [this] { ClosePopup(); });
        After(kCloseButtonDelay, [this] { _goCloseBtn.SetActive(true); });
        return TablePopup::ShowPopup();
    }

private:
    static constexpr double kLinger = 1;
    static constexpr double kCloseButtonDelay = 10;

    void Awake() override { _goCloseBtn.OnClick(this, &NoticeMessage::ClosePopup); }

    UI_FIELD(Node, _goNormal);
    UI_FIELD(Node, _goSimple);
    UI_FIELD(Label, _textMsg);
    UI_FIELD(Label, _textMsgSimple);
    UI_FIELD(Button, _goCloseBtn);
};

REGISTER_BEHAVIOUR(NoticeMessage);
