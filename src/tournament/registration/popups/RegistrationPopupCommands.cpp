#include "tournament/registration/popups/RegistrationPopupCommands.h"

#include "lobby/lists/PlainCommands.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/tournament/TournamentEntryMessages.h"

using namespace PlainCommand;
using enum OverlayRule;

namespace {

struct Cmd_P_Buyin_Ticket_Check_RES {
    static void Run(const P_Buyin_Ticket_Check_RES& info) {
        if (Failed(info))
            return;
        // TODO(desktop): the table process that shows table_no, else tour_no, gets the answer too.
        const JQVariant bag{{"result", info.result}, {"tour_no", info.tour_no}};
        SignalManager::Emit(stringSignalGetTicketBuyin, bag);
        SignalManager::Emit(stringSignalGetSNGTicketBuyin, bag);
    }
};

} // namespace

void RegisterRegistrationPopupRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Buyin_Ticket_Check_RES::Run, Hide);
}
