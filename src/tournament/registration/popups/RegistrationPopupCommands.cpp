#include "tournament/registration/popups/RegistrationPopupCommands.h"

#include "lobby/lists/PlainCommands.h"
#include "net/DesktopLink.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/tournament/SitAndGoMessages.h"
#include "protocol/tournament/TournamentEntryMessages.h"

using namespace PlainCommand;
using enum OverlayRule;

namespace {

struct Cmd_P_Buyin_Ticket_Check_RES {
    static void Run(const P_Buyin_Ticket_Check_RES& info) {
        // A refusal too ends the wait of the table window that asked; the lobby says why.
        DesktopLink* desktop = DesktopLink::Current();
        if (desktop && desktop->IsRefusalAtTable(info.errCd))
            return;
        if (desktop)
            desktop->RelayToTableOrTournament(static_cast<uint32_t>(info.table_no), info.tour_no, info);
        if (DesktopLink::ShowRefusal(info.errCd, LogRun(P_Buyin_Ticket_Check_RES::kId)))
            return;
        const JQVariant bag{{"result", info.result}, {"tour_no", info.tour_no}};
        SignalManager::Emit(stringSignalGetTicketBuyin, bag);
        SignalManager::Emit(stringSignalGetSNGTicketBuyin, bag);
    }
};

// A failed answer carries no list: shown as it came, it would tell a player who holds tickets that they hold none, or
// that a ticket enters no tournament. It shows why instead, and the box keeps the list it has.
struct Cmd_P_TicketBox_RES {
    static void Run(const P_TicketBox_RES& info) {
        if (!Failed(info))
            SignalManager::Emit(stringSignalUpdateTicket, {{"info_res", info.ticket_list}});
    }
};

struct Cmd_P_Ticket_Tourneys_RES {
    static void Run(const P_Ticket_Tourneys_RES& info) {
        if (!Failed(info))
            SignalManager::Emit(stringSignalUpdateTicketDetailList, {{"change_Info", info.list_data}});
    }
};

} // namespace

void RegisterRegistrationPopupRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Buyin_Ticket_Check_RES::Run, Hide);
    rows.Add(Cmd_P_TicketBox_RES::Run, Hide);
    rows.Add(Cmd_P_Ticket_Tourneys_RES::Run, Hide);

    // In the desktop edition the changes go to the table process that shows table_no too.
    rows.Add(Check<P_SNG_Prize_Start_RES>, Hide);
    rows.Add(ChangeAtTables<P_SNG_Prize_Change_INFO, stringSignalGetTournamentPrizeUpdate, ToTable>, Keep);
    rows.Add(Log<P_SNG_Prize_End_RES>, Hide);
    rows.Add(Check<P_SNG_Ranking_Start_RES>, Hide);
    rows.Add(ChangeAtTables<P_SNG_Ranking_Change_INFO, stringSignalGetTournamentEntryUpdate, ToTable>, Keep);
    rows.Add(Log<P_SNG_Ranking_End_RES>, Hide);
}
