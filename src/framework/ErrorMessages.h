#pragma once

// Turns result codes into OK boxes. Each call returns true when it showed one, which is the caller's cue to stop:
//
//     if (GlobalFunction::ShowError(reply.errCd, "Cmd_P_Seat_RES"))
//         return;
//
// False means success, or a code that is only logged.

#include "framework/popups/PopupArguments.h"
#include "protocol/ErrorCodes.h"
#include <QString>
#include <cstdint>

namespace GlobalFunction {

bool ShowError(_e_lcs_err_t code, const QString& caller);
// True when ShowError would show a box for that code, which it then does not.
bool IsShownError(_e_lcs_err_t code);
// `onClose` runs once the player has closed the box, if one is shown.
bool ShowError(_e_gcs_err_t code, const QString& caller, const OnCloseMessageBox& onClose = nullptr);
// ShowError, after logging the code, success too, under the caller's name.
bool LogAndShowError(_e_lcs_err_t code, const QString& caller);
// For the non-zero "result" of a web form reply.
bool ShowErrorWebAPI(int32_t code);
// For a failed sign-in or account operation of the platform SDK. `errorName` is the name of its ErrorCode.
bool ShowErrorSarveth(const QString& errorName, int32_t detailCode, const QString& message);

// The text for a code that has none of its own.
QString GetErrorString(int32_t code);
// The text that ShowError would put into its box.
QString GetErrorText(_e_lcs_err_t code);
QString GetErrorText(_e_gcs_err_t code);

} // namespace GlobalFunction
