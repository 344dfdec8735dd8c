/*
 * Gives the desktop link constant answers and empty commands and keeps no state, so calls may come
 * in any order and number without effect.
 */
#pragma once

#include "net/DesktopLink.h"
#include "net/zq_network/pk_encoder.h"

// A desktop edition that does nothing. A test overrides what it watches.
struct IdleDesktop : DesktopLink {
    bool IsTableProcess() const override { return false; }
    // False tells the caller that the message was not passed to another process.
    bool Forward(int64_t, MessageView) override { return false; }
    int GetEmptyTableIndex() const override { return -1; }
    int GetPlayTableCount() const override { return 0; }
    void SetTotalLockListCount(int) override {}
    void OnTableConnected(int64_t, bool) override {}
    bool FocusOpenTable(uint32_t, int32_t) override { return false; }
    // The one query answered with true, so code that asks finds the window in focus.
    bool IsFocus() const override { return true; }
    void FocusLobby() override {}
    void FocusTable(int64_t) override {}
    void SetTitle(const QString&) override {}
    void RefreshTableTitle() override {}
    double GetTableOpenDelay() const override { return 0; }
    void RequestClose(int64_t, bool) override {}
    void RequestRegistrationCancel(int64_t, int32_t, uint32_t) override {}
    void RequestLiveEvents() override {}
    void BroadcastDisconnect() override {}
    void RemoveProcess(int64_t) override {}
    void Disconnect() override {}
    void SetupServer() override {}
};
