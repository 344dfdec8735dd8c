/*
 * Shows one notice from the values in its parameter bag and, on request, has the web service
 * delete it. After a successful deletion the popup closes itself and tells the inbox, if one
 * exists, to drop the notice from its list; a failed one leaves both as they were.
 */
#include "account/inbox/InBoxPopup.h"
#include "boot/OverlaidWebCall.h"
#include "boot/WebApi.h"
#include "boot/device/SoundManager.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"

// One notice in full, opened from the inbox. It can delete the notice, which then leaves the inbox's list.
class InBoxShowMessagePopup final : public InstantiatePopup {
public:
    bool ShowPopup() override;

private:
    void Awake() override;
    Routine DoDelete();

    UI_FIELD(Label, _textFrom);
    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textMain);
    UI_FIELD(Button, _goDeleteButton);
    UI_FIELD(Button, _buttonClose);

    // -1 stands for no notice, and the delete button then does nothing.
    int32_t _notificationNumber = -1;
};

REGISTER_BEHAVIOUR(InBoxShowMessagePopup);

void InBoxShowMessagePopup::Awake() {
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
    _goDeleteButton.OnClick(this, [this] {
        if (_notificationNumber == -1)
            return;
        UIUtil::PlayClick();
        StartRoutine(DoDelete());
    });
}

bool InBoxShowMessagePopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    // Read anew at each showing, so a bag without a number cannot leave the previous notice's
    // number to be deleted.
    _notificationNumber = bag.IsExistKey("NotificationNumber") ? bag.GetInt("NotificationNumber") : -1;
    _textFrom.SetText(bag.GetString("from"));
    _textTitle.SetText(bag.GetString("title"));
    _textMain.SetText(bag.GetString("main"));
    _goDeleteButton.SetActive(bag.Get<bool>("isDeletable"));
    SoundManager::Instance().PlaySound(Sound::Popup);
    return InstantiatePopup::ShowPopup();
}

Routine InBoxShowMessagePopup::DoDelete() {
    // Names one notice; the notices tab sends the same request with 0 to delete the read ones.
    const WebApi::Fields fields{{"num", _notificationNumber}};
    const WebAnswer answer = co_await WebApi::CallWithOverlay(WebApi::Endpoint::Inbox, 13, fields);
    if (!answer.Arrived())
        JQDebug::Log("InBoxShowMessagePopup", "Response error {0}", answer.error);
    if (!answer.Succeeded())
        co_return;
    // Taken before closing, so the inbox is told the number that this opening held.
    const int32_t number = _notificationNumber;
    ClosePopup();
    if (auto* inbox = PopupManager::Instance().GetInstantiatePopup<InBoxPopup>(PopupType::InBox))
        inbox->DeleteShowMessage(number);
}
