#pragma once

// The enumerations and callbacks that pass from a table's openers to their popups. They live apart from the popups, so
// that a caller needs none of their headers; a popup may alias its own (`using Type = BuyInPopupType;`).

#include "framework/popups/PopupArguments.h"

enum class BuyInPopupType { BuyIn, AddChips, Rebuy, RemoveChips };
enum class ClubHomeGameStartType { Host, Player };
enum class E_PANEL_TYPE { Unknown = -1, Panel_Propose, Panel_Confirm, MAX };
enum class NoticeMessageType { None, Normal, Simple };
enum class E_NOTICE_TYPE {
    Unknown = -1,
    Notice_Normal,
    Notice_RIT_Twice,
    Notice_RIT_3Times,
    Notice_Insurance,
    Notice_ShowDown,
    Notice_FinalTable,
    Notice_GameStart,
    MAX
};

// The back key, the cross and code all answer Unknown.
using OnCloseTableMessageBox = std::function<void(E_BUTTON_TYPE, int64_t gcKey)>;
using OnPopupClose = std::function<void()>;
