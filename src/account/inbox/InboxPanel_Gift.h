#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "framework/lists/PagedList.h"
#include "protocol/lobby/LobbyRecords.h"

#include <optional>

// The gifts tab: what the server holds for the player, 40 a page from the login server, each collected alone or all
// at once. Its answers come as commands, through the inbox.
class InboxPanel_Gift final : public Behaviour {
public:
    // Loads the first page the first time it is shown.
    void SetVisible(bool visible);
    void SetGiftList(const std::vector<_s_inbox_gitf_info>& gifts);
    // A refused page is asked again at the next bottom edge, or when the tab is shown again, rather than skipped.
    void ListFailed();
    void SetReceiveGiftInfo(const _s_inbox_gitf_info& gift);
    void ReceiveGift(const std::vector<_s_inbox_collect_info>& collected);
    // A collection was refused: nothing was collected, and a collection of all is no longer awaited.
    void CollectRefused();

    static constexpr int kPageRows = 40;

private:
    void Awake() override;
    Node OnFillRow(int index);
    void UpdateView();
    void Reload();

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoGift);
    UI_FIELD(Button, _btnAllreceive);
    UI_FIELD(Node, _goGiftBar);

    // A gift collected moves the server's later pages up by one; paging on from the first gift not held skips none.
    PagedList<_s_inbox_gitf_info> _giftList{kPageRows, PageEnd::ShortPage, [this](PageAsk ask) { Ask(ask); },
                                            AfterRemoval::GoesOn};
    void Ask(PageAsk ask);
    std::optional<PageAsk> _awaited;
    _s_inbox_gitf_info _receiveInfo;
    bool _isLoad = false;
    bool _isAllReceive = false;
};
