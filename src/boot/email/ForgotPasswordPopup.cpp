#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "net/NetworkManager.h"

// Has a password reset mailed to the address that is linked to a user id. The server's answer closes it.
class ForgotPasswordPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        CheckInput();
        SoundManager::Instance().PlaySound(Sound::Popup);
        return InstantiatePopup::ShowPopup();
    }

private:
    static constexpr int kShortestUserId = 3;

    void Awake() override {
        _inputID.OnChanged(this, &ForgotPasswordPopup::CheckInput);
        _inputID.OnSubmit(this, &ForgotPasswordPopup::OnClickSend);
        _buttonConfirm.OnClick(this, &ForgotPasswordPopup::OnClickSend);
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    // The hint under the field stays until the id is long enough, from the start.
    void CheckInput() {
        const bool isShort = _inputID.Text().size() < kShortestUserId;
        _buttonConfirm.SetDisable(isShort);
        _textError.SetActive(isShort);
    }

    void OnClickSend() {
        // Return reaches the field even under the overlay.
        if (_buttonConfirm.IsDisable() || PopupManager::Instance().IsShowLoadingUI())
            return;
        UIUtil::PlayClick();
        NetworkManager::Instance().conn_P_Email_PW_Reset_REQ(_inputID.Text(), _e_site::global_qylPoker);
    }

    UI_FIELD(Label, _textError);
    UI_FIELD(InputField, _inputID);
    UI_FIELD(Button, _buttonConfirm);
    UI_FIELD(Button, _buttonClose);
};

REGISTER_BEHAVIOUR(ForgotPasswordPopup);
