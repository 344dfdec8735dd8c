/*
 * Lists the player's gifts page by page and collects them singly or all together. The paged list
 * calls Ask, which sends the request; the answer comes back through SetGiftList or ListFailed and
 * is matched to the page in _awaited. A collection's answer comes through ReceiveGift, which
 * relies on _isAllReceive and _receiveInfo having been set before the request went out.
 */
#include "account/inbox/InboxPanel_Gift.h"

#include "account/inbox/InboxGiftRow.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"

REGISTER_BEHAVIOUR(InboxPanel_Gift);

namespace {

constexpr char kRow[] = "Popup/Inbox/item_Inbox_Gift";

void Tell(const char* term) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get(term));
}

} // namespace

void InboxPanel_Gift::Awake() {
    _scroll.OnFillRow(this, &InboxPanel_Gift::OnFillRow);
    // The next page is asked when the list reaches its bottom, not as its last row comes into view.
    _scroll.OnBottomReached(this, [this] { _giftList.Next(); });
    _btnAllreceive.OnClick(this, [this] {
        UIUtil::PlayClick();
        _isAllReceive = true;
        // 0 asks for all gifts; a row sends its own gift's number.
        NetworkManager::Instance().lcs_P_InBox_Gift_Collect_REQ(0);
    });
}

void InboxPanel_Gift::SetVisible(bool visible) {
    Root().SetActive(visible);
    // Shown again before the first page has come, it asks nothing more: two answers would list page 1 twice.
    if (visible && !_isLoad && !_awaited)
        Reload();
}

void InboxPanel_Gift::Reload() {
    _isLoad = false;
    _isAllReceive = false;
    _giftList.Reload();
    UpdateView();
}

void InboxPanel_Gift::Ask(PageAsk ask) {
    // Kept because SetGiftList receives gifts without a page number.
    _awaited = ask;
    NetworkManager::Instance().lcs_P_InBox_List_REQ(kPageRows, ask.page);
}

void InboxPanel_Gift::SetGiftList(const std::vector<_s_inbox_gitf_info>& gifts) {
    // An answer that no page awaits is dropped. The awaited page is cleared even if the list then
    // refuses the rows, so one answer serves one ask.
    if (!_awaited || !_giftList.Append(*std::exchange(_awaited, std::nullopt), gifts))
        return;
    _isLoad = true;
    UpdateView();
}

void InboxPanel_Gift::ListFailed() {
    if (_awaited)
        _giftList.Fail(*std::exchange(_awaited, std::nullopt));
}

Node InboxPanel_Gift::OnFillRow(int index) {
    const _s_inbox_gitf_info* gift = _giftList.Find(index);
    if (!gift)
        return {};
    const Node row = _scroll.NewRow(kRow);
    if (auto* view = row.GetBehaviour<gridItem_Inbox_GiftItem>())
        view->Set(*gift, [this](const _s_inbox_gitf_info& accepted) {
            // Remembered before the request, since ReceiveGift finds the row to remove by this
            // number.
            SetReceiveGiftInfo(accepted);
            NetworkManager::Instance().lcs_P_InBox_Gift_Collect_REQ(accepted.num);
        });
    return row;
}

void InboxPanel_Gift::UpdateView() {
    _scroll.SetCount(_giftList.Count());
    // The sign for no gifts waits for a loaded page, so it does not show while the first one is on
    // its way.
    _goNoGift.SetActive(_isLoad && _giftList.Count() == 0);
    _goGiftBar.SetActive(_giftList.Count() > 0);
}

void InboxPanel_Gift::SetReceiveGiftInfo(const _s_inbox_gitf_info& gift) {
    _receiveInfo = gift;
}

void InboxPanel_Gift::ReceiveGift(const std::vector<_s_inbox_collect_info>& collected) {
    // After collecting all, the list is loaded anew; after a single one, its row is removed in
    // place. Any other number of records removes nothing, but the counts are asked in each case.
    if (std::exchange(_isAllReceive, false)) {
        Tell("inbox_gift_reception_all");
        Reload();
    } else if (collected.size() == 1) {
        Tell("inbox_gift_reception");
        _giftList.RemoveFirst([&](const _s_inbox_gitf_info& gift) { return gift.num == _receiveInfo.num; });
    }
    NetworkManager::Instance().lcs_P_InBox_Cnt_REQ();
    UpdateView();
}

void InboxPanel_Gift::CollectRefused() {
    _isAllReceive = false;
}
