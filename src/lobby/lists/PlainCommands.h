#pragma once

// The commands that subscriptions need by the dozen, for dispatch rows:
//
//     rows.Add(PlainCommand::Check<P_MTT_Lists_Start_RES>, OverlayRule::Hide);
//     rows.Add(PlainCommand::Change<P_MTT_Prize_Change_INFO, stringSignalGetTournamentPrizeUpdate>, OverlayRule::Keep);

#include "framework/ErrorMessages.h"
#include "framework/SignalManager.h"
#include "net/DesktopLink.h"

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

// Where the desktop edition's lobby sends a message that table processes show too, before it shows it itself: to every
// table of the message's tournament, or to the one of its sit-and-go table. A table whose process is still starting
// gets none of them: it asks for what it shows once it is up.
struct ToTournament {
    template <class M>
    static void Relay(DesktopLink& desktop, const M& info) {
        desktop.RelayToTournament(info.tour_no, info);
    }
};
struct ToTable {
    template <class M>
    static void Relay(DesktopLink& desktop, const M& info) {
        desktop.RelayToConnectedTableNumber(static_cast<uint32_t>(info.table_no), info);
    }
};

template <class To, class M>
void RelayToTables(const M& info) {
    if (DesktopLink* desktop = DesktopLink::Current())
        To::Relay(*desktop, info);
}

// A refusal too: a table window that asked ends its wait with it, and the lobby says why.
template <class M, const SignalName& signal, class To>
void AnswerAtTables(const M& info) {
    DesktopLink* desktop = DesktopLink::Current();
    if (desktop && desktop->IsRefusalAtTable(info.errCd))
        return;
    RelayToTables<To>(info);
    if (DesktopLink::ShowRefusal(info.errCd, LogRun(M::kId)))
        return;
    SignalManager::Emit(signal, {{"info_res", info}});
}

template <class M, const SignalName& signal, class To>
void ChangeAtTables(const M& info) {
    LogRun(M::kId);
    RelayToTables<To>(info);
    SignalManager::Emit(signal, {{"change_Info", info}});
}

} // namespace PlainCommand
