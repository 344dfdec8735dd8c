#include "boot/DataConstants.h"
#include "boot/OverlaidWebCall.h"
#include "boot/WebApi.h"
#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"

// Reports another player to the operator: up to three fixed reasons and one of the player's own.
class ReportPopup final : public InstantiatePopup {
    static constexpr int kReportOperation = 5;

    UI_FIELD(Label, _textNick);
    UI_FIELD(Toggle, _toggleBadPlay);
    UI_FIELD(Toggle, _toggleTooBadPlay);
    UI_FIELD(Toggle, _toggleTooAbuse);
    UI_FIELD(Toggle, _toggleDirect);
    UI_FIELD(InputField, _InputDirectText);
    UI_FIELD(Button, _btnSend);
    UI_FIELD(Button, _buttonClose);

    int64_t _userNo = 0;

    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
        _btnSend.OnClick(this, [this] {
            UIUtil::PlayClick();
            StartRoutine(DoSendReport());
        });
    }

    bool ShowPopup() override {
        _userNo = GetParam().GetLong("userNo");
        _textNick.SetText(GetParam().GetString("userNick"));
        SoundManager::Instance().PlaySound(Sound::Popup);
        return InstantiatePopup::ShowPopup();
    }

    Routine DoSendReport() {
        const auto flag = [](const Toggle& toggle) { return toggle.IsOn() ? 1 : 0; };
        const WebApi::Fields fields{{"uno", _userNo},
                                    {"r1", flag(_toggleBadPlay)},
                                    {"r2", flag(_toggleTooBadPlay)},
                                    {"r3", flag(_toggleTooAbuse)},
                                    {"reason", _toggleDirect.IsOn() ? _InputDirectText.Text() : QString()}};
        const WebAnswer answer = co_await WebApi::CallWithOverlay(WebApi::Endpoint::Profile, kReportOperation, fields);
        PopupManager& popups = PopupManager::Instance();
        if (!answer.Arrived() && !answer.malformed) {
            JQDebug::Log("ReportPopup", "Response error {0}", answer.error);
            co_return; // the choices stay, to be sent again
        }
        // An answer that came without a readable result is no acceptance: it is told as refused, and the popup closes
        // as for any other answer.
        const bool accepted = answer.Arrived() && answer.result == 0;
        popups.ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {},
                              Terms::Get(accepted ? "report_send_success" : "report_send_failed"));
        ClosePopup();
    }
};

REGISTER_BEHAVIOUR(ReportPopup);
