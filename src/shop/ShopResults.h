#pragma once

// What the shop's answers share.

#include "protocol/ErrorCodes.h"
#include "protocol/WireEnums.h"

#include <QString>

namespace ShopResults {

// Success is 0, 1 or 2. Any other code is logged, and shown when it has a message; the caller then stops. The codes
// that ShowError only logs are no success here: nothing was credited.
bool Succeeded(_e_lcs_err_t code, const QString& command);

// "gold", "ticket", "merchandise" or "jewel"; empty for any other kind.
QString CurrencyName(_e_currency kind);

// The lobby's next queued popup, when the lobby is there.
void NextLobbyPopup();

} // namespace ShopResults
