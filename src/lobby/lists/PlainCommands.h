#pragma once

// The commands that subscriptions need by the dozen, for dispatch rows:
//
//     rows.Add(PlainCommand::Check<P_MTT_Lists_Start_RES>, OverlayRule::Hide);
//     rows.Add(PlainCommand::Change<P_MTT_Prize_Change_INFO, stringSignalGetTournamentPrizeUpdate>, OverlayRule::Keep);

#include "framework/ErrorMessages.h"
#include "framework/SignalManager.h"

namespace PlainCommand {

// Writes the command's log line, and gives its name.
QString LogRun(uint32_t messageId);
// A list's push goes to the lobby's list or to the in-table one, whichever is in front; in other views to neither.
void EmitByScene(SignalName inLobby, SignalName inGameRoom, JQVariant bag);

// True when an error box was shown.
template <class M>
bool Failed(const M& info) {
    if constexpr (requires { info.errCd; })
        return GlobalFunction::ShowError(info.errCd, LogRun(M::kId));
    else
        return GlobalFunction::ShowError(info.errorCode, LogRun(M::kId));
}

template <class M>
void Log(const M&) {
    LogRun(M::kId);
}

template <class M>
void Check(const M& info) {
    Failed(info);
}

// A first answer, unless it failed, under "info_res".
template <class M, const SignalName& signal>
void Answer(const M& info) {
    if (!Failed(info))
        SignalManager::Emit(signal, {{"info_res", info}});
}

// A push, under "change_Info".
template <class M, const SignalName& signal>
void Change(const M& info) {
    LogRun(M::kId);
    SignalManager::Emit(signal, {{"change_Info", info}});
}

} // namespace PlainCommand
