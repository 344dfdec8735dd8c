/*
 * Moves the server's hand-history messages into the store of the table that gcKey names. Hands
 * that end in play and hands that were asked for go in by the same call, and the last part of a
 * requested list also opens the popup. A message whose key has no open table is dropped.
 */
#include "table/actions/history/HistoryCommands.h"

#include "framework/ErrorMessages.h"
#include "framework/PopupManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "table/actions/popups/TablePopupController.h"
#include "table/core/view/TableLookup.h"

namespace {

struct Cmd_P_Hnd_Hst_Stage_End_Info {
    static void Run(const P_Hnd_Hst_Stage_End_Info& info, int64_t gcKey, Command*) {
        if (const auto table = FindOpenTable(gcKey).table)
            table->AddHandHistoryList(info.data);
    }
};

struct Cmd_P_Hnd_Hst_List_INFO {
    static void Run(const P_Hnd_Hst_List_INFO& info, int64_t gcKey, Command*) {
        const auto [table, view] = FindOpenTable(gcKey);
        if (!table)
            return;
        // Stored before the end mark is looked at: the popup fixes its page count as it opens, so
        // the last part must be in by then.
        table->AddHandHistoryList(info.data);
        if (!info.isListEnd)
            return;
        PopupManager::Instance().HideLoadingUI();
        if (view)
            view->GetTablePopupController()->ShowHandHistoryPopup(gcKey);
    }
};

struct Cmd_P_Hnd_Hst_List_RES {
    static void Run(const P_Hnd_Hst_List_RES& info, int64_t gcKey, Command*) {
        if (FindOpenTable(gcKey).table && GlobalFunction::ShowError(info.errCd, "Cmd_P_Hnd_Hst_List_RES"))
            PopupManager::Instance().HideLoadingUI();
    }
};

} // namespace

void RegisterHistoryRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Hnd_Hst_Stage_End_Info::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Hnd_Hst_List_INFO::Run, OverlayRule::Keep);
    rows.Add(Cmd_P_Hnd_Hst_List_RES::Run, OverlayRule::Hide);
}
