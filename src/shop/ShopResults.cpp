#include "shop/ShopResults.h"

#include "boot/views/GameUIManager.h"
#include "framework/ErrorMessages.h"
#include "lobby/shell/LobbyController.h"

namespace ShopResults {

// The two codes that are only logged (a request still being answered, a missing view key) are no success here: a
// diamond answer would consume a purchase that nothing credited, a daily bonus would show a reward nobody gave and a
// coupon would say it was received. The answer to the request being processed brings the real outcome.
bool Succeeded(_e_lcs_err_t code, const QString& command) {
    const auto number = static_cast<int32_t>(code);
    GlobalFunction::LogAndShowError(code, command);
    return number >= 0 && number <= 2;
}

QString CurrencyName(_e_currency kind) {
    switch (kind) {
    case _e_currency::gold: return "gold";
    case _e_currency::ticket: return "ticket";
    case _e_currency::merchandise: return "merchandise";
    case _e_currency::jewel: return "jewel";
    default: return {};
    }
}

void NextLobbyPopup() {
    if (LobbyController* lobby = GameUIManager::Instance().GetLobbyUI())
        lobby->CheckLobbyPopupList();
}

} // namespace ShopResults
