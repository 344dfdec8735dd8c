// The developers' console for a test server, which takes its commands as table chat.

#include "engine/Widgets.h"
#include "engine/services/Settings.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "net/NetworkManager.h"
#include "table/core/records/SeatInfo.h"
#include "table/core/records/TableInfoManager.h"

namespace {

// Turns what is typed into one of two chat commands for the table given by gcKey, then closes.
// ShowPopup stores that key before a button can be pressed, since Send addresses the chat with it.
// The popup opens only with the developer setting on and the player seated at that table, and it
// shows the seat's number.
class CheatPopup final : public InstantiatePopup {
    void Awake() override {
        _buttonSend.OnClick(this, [this] { Send("/set_deck", _inputField); });
        _buttonSendFantasyland.OnClick(this, [this] { Send("/set_fantasyland_next_hand", _inputFantasyLandField); });
        _buttonClose.OnClick(this, &CheatPopup::OnClickClose);
    }

    bool ShowPopup() override {
        _gcKey = GetParam().GetLong("gcKey");
        const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
        const auto seat = table ? table->GetMySeatInfo() : nullptr;
        // The seat is null both when the table is unknown and when the player has no seat there,
        // so one test covers both.
        if (!seat || !Settings::Get().developer)
            return false;
        _mySeatNum.SetText(QString::number(seat->realSeatIndex));
        return InstantiatePopup::ShowPopup();
    }

    void Send(const QString& command, const InputField& argument) {
        // An empty field sends nothing but still closes the popup. Typing 3 for fantasyland sends
        // "/set_fantasyland_next_hand 3".
        if (!argument.Text().isEmpty())
            NetworkManager::Instance().game_P_Chat_REQ(_gcKey, command + ' ' + argument.Text());
        OnClickClose();
    }

    void OnClickClose() {
        UIUtil::PlayClick();
        ClosePopup();
    }

    UI_FIELD(InputField, _inputField);
    UI_FIELD(InputField, _inputFantasyLandField);
    UI_FIELD(Label, _mySeatNum);
    UI_FIELD(Button, _buttonSend);
    UI_FIELD(Button, _buttonSendFantasyland);
    UI_FIELD(Button, _buttonClose);

    int64_t _gcKey = 0;
};

} // namespace

REGISTER_BEHAVIOUR(CheatPopup);
