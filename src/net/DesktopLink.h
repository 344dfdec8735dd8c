#pragma once

// Everything that differs in the desktop edition, where the lobby and each table are separate processes. No other code
// tests for that edition; it asks here:
//
//     if (DesktopLink* desktop = DesktopLink::Current())
//         desktop->FocusTable(gcKey);

#include <QString>

#include <cstdint>

struct MessageView;

class DesktopLink {
public:
    // Null in the one-window edition.
    static DesktopLink* Current() { return _current; }
    static void Install(DesktopLink* link) { _current = link; }

    virtual bool IsTableProcess() const = 0;

    // Offered every play, game and tournament message of a table before its command runs. True if the message went
    // to the table's process, or is kept for it; it is then not applied here.
    virtual bool Forward(int64_t gcKey, MessageView message) = 0;

    // The smallest slot without a table process, or -1.
    virtual int GetEmptyTableIndex() const = 0;
    // That many held tables are about to be reopened.
    virtual void SetTotalLockListCount(int count) = 0;

    // Whether this process's window has the focus.
    virtual bool IsFocus() const = 0;
    virtual void FocusLobby() = 0;
    virtual void FocusTable(int64_t gcKey) = 0;
    virtual void SetTitle(const QString& title) = 0;

    // Tells every table process that the login-server link is down.
    virtual void BroadcastDisconnect() = 0;
    // Closes the slot's table process.
    virtual void RemoveProcess(int64_t gcKey) = 0;
    // Closes every table process and stops the local relay.
    virtual void Disconnect() = 0;
    virtual void SetupServer() = 0;

protected:
    ~DesktopLink() = default;

private:
    static inline DesktopLink* _current = nullptr;
};
