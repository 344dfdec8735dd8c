#pragma once

// Everything that differs in the desktop edition, where the lobby and each table are separate processes. No other code
// tests for that edition; it asks here:
//
//     if (DesktopLink* desktop = DesktopLink::Current())
//         desktop->FocusTable(gcKey);

#include "protocol/ErrorCodes.h"
#include "protocol/WireEnums.h"

#include <QString>

#include <cstdint>
#include <vector>

struct MessageView;

class DesktopLink {
public:
    // Null in the one-window edition.
    static DesktopLink* Current() { return _current; }
    static void Install(DesktopLink* link) { _current = link; }

    virtual bool IsTableProcess() const = 0;

    // Offered every play, game and tournament message of a table before its command runs. True if the message went
    // to the table's process, or is kept for it; it is then not applied here.
    // The lobby process takes from them what it needs itself first: an entry's table and tournament numbers and the
    // end of its loading overlay, the player's club there, whether the player sits there, and a sit-and-go place
    // taken there.
    virtual bool Forward(int64_t gcKey, MessageView message) = 0;

    // The smallest slot without a table process, or -1.
    virtual int GetEmptyTableIndex() const = 0;
    // Lobby process: whether a table process shows a table of that tournament.
    bool IsTournamentOpen(int32_t tournamentID) const;
    // Lobby process: whether the table process of that key shows a table of that tournament.
    bool IsTableOfTournament(int64_t gcKey, int32_t tournamentID) const;
    // That many held tables are about to be reopened.
    virtual void SetTotalLockListCount(int count) = 0;
    // The game server has answered for that slot. Starts the process of an accepted table; those of held tables start
    // together, once each has its answer.
    virtual void OnTableConnected(int64_t gcKey, bool accepted) = 0;
    // Focuses the window of that tournament, or for tournament 0 of that table. False when there is none.
    virtual bool FocusOpenTable(uint32_t tableNumber, int32_t tournamentID) = 0;

    // The tables being played in table processes.
    virtual int GetPlayTableCount() const = 0;

    // Whether this process's window has the focus.
    virtual bool IsFocus() const = 0;
    virtual void FocusLobby() = 0;
    virtual void FocusTable(int64_t gcKey) = 0;
    virtual void SetTitle(const QString& title) = 0;
    // Names a table's window after its record.
    virtual void RefreshTableTitle() = 0;
    // The seconds that a table process took to start, by which its first countdowns are late.
    virtual double GetTableOpenDelay() const = 0;

    // What a table process asks of the lobby process. A direct close does not wait for the game server.
    virtual void RequestClose(int64_t gcKey, bool direct) = 0;
    virtual void RequestRegistrationCancel(int64_t gcKey, int32_t tournamentID, uint32_t tableNumber) = 0;
    virtual void RequestLiveEvents() = 0;

    // Tells every table process that the login-server link is down.
    virtual void BroadcastDisconnect() = 0;
    // Closes the slot's table process.
    virtual void RemoveProcess(int64_t gcKey) = 0;
    // Closes every table process and stops the local relay.
    virtual void Disconnect() = 0;
    virtual void SetupServer() = 0;

    // --- The relay families (desktop/families/Routing.cpp) ---
    // A login-server answer that table processes show too, relayed from the lobby process, which applies it as well.
    // Nothing happens in a table process.
    void RelayToAllTables(MessageView message);
    // To the first table process that shows the table; to none for table 0.
    void RelayToTableNumber(uint32_t tableNumber, MessageView message);
    // The same, when that process is connected: a table still starting gets nothing, and nothing waits for it.
    void RelayToConnectedTableNumber(uint32_t tableNumber, MessageView message);
    // To every table process of the tournament that is connected; one still starting gets nothing.
    void RelayToTournament(int32_t tournamentID, MessageView message);
    // To the table process that shows the table, else to the first of the tournament.
    void RelayToTableOrTournament(uint32_t tableNumber, int32_t tournamentID, MessageView message);
    // To each of those table processes.
    void RelayToTables(const std::vector<int64_t>& keys, MessageView message);
    // A login-server answer to a request that a table process made through the lobby is handed on refused or not, so
    // that the asking window's wait ends with it. The lobby alone says why: in a table process a refusal goes no
    // further (IsRefusalAtTable), and the lobby's box brings its window to the front (ShowRefusal).
    bool IsRefusalAtTable(_e_lcs_err_t code) const;
    // ShowError, true when it showed a box; in the desktop lobby its window then comes to the front, or the box would
    // open behind the table window that asked.
    static bool ShowRefusal(_e_lcs_err_t code, const QString& caller);
    // Lobby process: the table processes that have asked to stop that tournament since its last answer, in key
    // order. They are answered from here on. None in a table process.
    std::vector<int64_t> TakeStopAskers(int32_t tournamentID);
    // The player's clubs, or the registrations and scheduled events, have changed in the lobby process: every table
    // process gets them again, or only the table of that key. Nothing happens in a table process.
    void MirrorClubs();
    void MirrorTournaments(int64_t gcKey = 0);
    // A table process has the lobby window show its shop on that tab (0 diamonds), or a club's chip counter.
    void OpenLobbyShop(int32_t tab);
    void OpenLobbyCounter(int32_t clubNumber);
    // A table process has the lobby open another table of its tournament, which then opens as any tournament table.
    void OpenLobbyTournamentTable(_e_si_no gameKind, uint32_t tableNumber, int32_t tournamentID, int32_t clubNumber);
    // Lobby process: the table's tunnel has closed while a re-entry to its tournament is pending; its window stays.
    void TellReEntry(int64_t gcKey);
    // Lobby process: the tournament is over for all its tables (cancelled): their processes end and their tunnels
    // close.
    void RemoveTournamentTables(int32_t tournamentID);

protected:
    ~DesktopLink() = default;

private:
    static inline DesktopLink* _current = nullptr;
};
