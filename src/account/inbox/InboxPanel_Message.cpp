/*
 * Lists the notices page by page from the web service and deletes the read ones on request. The
 * paged list starts DoLoadPage for each page it wants, and that routine must answer with either
 * Append or Fail. Notices opened since the last reload are kept in _opened and laid over the
 * records when rows are filled, so the list itself is not changed. Deleting the read ones ends in
 * a full reload.
 */
#include "account/inbox/InboxPanel_Message.h"

#include "account/inbox/InboxNoticeRow.h"
#include "boot/OverlaidWebCall.h"
#include "boot/WebApi.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"

REGISTER_BEHAVIOUR(InboxPanel_Message);

namespace {

constexpr char kName[] = "InboxPanel_Message";
constexpr char kRow[] = "Popup/Inbox/item_Inbox_Notice";
constexpr double kOverlaySeconds = 20;
constexpr double kDeleteLockSeconds = 2;

} // namespace

void InboxPanel_Message::Awake() {
    _scroll.OnFillRow(this, &InboxPanel_Message::OnFillRow);
    // The next page is asked when the list reaches its bottom, not as its last row comes into view.
    _scroll.OnBottomReached(this, [this] { _listNotification.Next(); });
    _btnAllDelete.OnClick(this, [this] {
        UIUtil::PlayClick();
        // The first tap sets the lock and goes on; further taps find it set and stop. It opens
        // again after two seconds, whether or not the answer has come.
        if (std::exchange(_isClick, true))
            return;
        _unlock = After(kDeleteLockSeconds, [this] { _isClick = false; });
        StartRoutine(DoDeleteRead());
    });
}

void InboxPanel_Message::SetVisible(bool visible) {
    Root().SetActive(visible);
    if (!visible || _isLoad)
        return;
    // A lock left from an earlier showing must not hold the button now.
    _isClick = false;
    Reload();
}

void InboxPanel_Message::Reload() {
    // The fresh pages bring the server's own marks, so the local ones are no longer needed.
    _opened.clear();
    _isFirstPage = true;
    _listNotification.Reload();
}

Node InboxPanel_Message::OnFillRow(int index) {
    const InBoxMessage* notice = _listNotification.Find(index);
    if (!notice)
        return {};
    // A copy, so the read mark changes what the row shows and not the record in the list.
    InBoxMessage shown = *notice;
    if (_opened.contains(shown.number))
        shown.isNew = 0;
    const Node row = _scroll.NewRow(kRow);
    if (auto* view = row.GetBehaviour<gridItem_Inbox_MessageItem>())
        view->Set(shown, [this](int32_t number) { MarkRead(number); });
    return row;
}

void InboxPanel_Message::UpdateView() {
    _scroll.SetCount(_listNotification.Count());
    _goNoMessage.SetActive(_isLoad && _listNotification.Count() == 0);
    _goNoticeBar.SetActive(_listNotification.Count() > 0);
}

void InboxPanel_Message::MarkRead(int32_t number) {
    _opened.insert(number);
    // Fills the visible rows again, which is when OnFillRow looks at _opened.
    _scroll.Refresh();
}

void InboxPanel_Message::DeleteShowMessage(int32_t number) {
    // A notice that is not among the loaded pages changes nothing, and the view is left alone.
    if (_listNotification.RemoveFirst([&](const InBoxMessage& notice) { return notice.number == number; }))
        UpdateView();
}

Routine InboxPanel_Message::DoLoadPage(PageAsk ask) {
    const WebApi::Fields fields{{"page_rows", kPageRows}, {"page", ask.page}};
    const WebAnswer answer =
        co_await WebApi::CallWithOverlay(WebApi::Endpoint::Inbox, 11, fields, {.limit = kOverlaySeconds});
    if (!answer.Arrived())
        JQDebug::Log(kName, "Response error {0}", answer.error);
    std::vector<InBoxMessage> page;
    const JsonReader reader = answer.Reader();
    // A successful answer without a "list" counts as an empty page, not as a failure.
    if (answer.Succeeded() && answer.json.contains("list"))
        for (const JsonReader& row : reader.List())
            page.push_back({.number = row.Int("num"),
                            .notificationID = row.Int("c"),
                            .nickname = row.Text("sender"),
                            .isNew = row.Int("new"),
                            .title = row.Text("t"),
                            .date = row.Text("dt")});
    // Checked after the rows have been read, so a page found unreadable is given up whole and none
    // of its rows are added.
    if (!answer.Succeeded() || !reader.IsUsable())
        co_return _listNotification.Fail(ask);
    // A page the list refuses leaves the view and the first-page mark as they were.
    if (!_listNotification.Append(ask, std::move(page)))
        co_return;
    // The tab's badge keeps the server's count of unread notices: the notices listed are only the pages loaded so
    // far, and counting their marks would show fewer than are waiting.
    _isLoad = true;
    UpdateView();
    // The first page after a reload moves the view to the top; later pages leave the player where
    // they were scrolling.
    if (std::exchange(_isFirstPage, false))
        _scroll.ScrollToRow(0);
}

Routine InboxPanel_Message::DoDeleteRead() {
    const WebApi::Fields fields{{"num", 0}};
    const WebAnswer answer =
        co_await WebApi::CallWithOverlay(WebApi::Endpoint::Inbox, 13, fields, {.limit = kOverlaySeconds});
    if (!answer.Arrived())
        JQDebug::Log(kName, "Response error {0}", answer.error);
    if (!answer.Succeeded())
        co_return;
    // The answer is not read for which notices went, so the list is asked again from its first
    // page.
    Reload();
    NetworkManager::Instance().lcs_P_InBox_Cnt_REQ();
}
