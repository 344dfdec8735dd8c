// A club's notices, 40 a page, loaded on by scrolling to the bottom. A row opens its notice, which the server then
// counts as read; the bar at the foot deletes every read notice.

#include "club/core/ClubManager.h"
#include "club/notice/ClubNotices.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/lists/PagedList.h"
#include "framework/popups/InstantiatePopup.h"

#include <set>

namespace {

constexpr char kClubNotificationTag[] = "gridItem_ClubNotification";
constexpr char kClubNotificationListPopupTag[] = "ClubNotificationListPopup";
// The template must carry a gridItem_ClubNotification, since FillRow calls Set on that behaviour
// without testing for it.
constexpr char kRowTemplate[] = "Popup/Club/rows/ClubNoticeRow";
// Shared by the rows and the delete button, though each keeps its own flag. The lock ends by time
// and not by the answer, so a failed request needs no unlocking of its own.
constexpr double kTapLockSeconds = 2;

using OnNoticeRead = std::function<void(int32_t number)>;

// Shows one notice from its own copy and fetches the full text when tapped. It knows nothing of
// the list around it: a successful read is reported through the callback given to Set.
class gridItem_ClubNotification final : public Behaviour {
public:
    void Set(int32_t clubNumber, const ClubNotification& notice, OnNoticeRead onRead) {
        // A row can be filled again while a read of its earlier notice is still waiting. Stopping
        // that routine first keeps the old answer from acting on the new content.
        StopAllRoutines();
        // The new notice can be tapped at once, even if the earlier one was tapped less than 2 s
        // ago.
        _isClick = false;
        _clubNumber = clubNumber;
        _notificationInfo = notice;
        _onRead = std::move(onRead);
        // A nonzero ID means the title is built on the client and the sender is the system; with 0
        // the server's own title and nickname are shown. The text arguments stay empty here
        // because a list row carries none; DoRead passes the ones its reply brings.
        const bool isSystem = notice._notificationID != 0;
        _textTitle.SetText(isSystem ? ClubManager::GetNotification(notice._notificationID, {}, {}, {}, 0).title
                                    : notice._title);
        _textFrom.SetText(isSystem ? ClubNotices::SystemSender() : notice._nickname);
        _textDate.SetText(GlobalFunction::ConvertUTCToLocalTime(notice._date, true));
        ShowReadLook();
    }

private:
    void Awake() override {
        _buttonRow.OnClick(this, [this] {
            UIUtil::PlayClick();
            // The exchange sets the flag and returns its old value: the first tap gets false and
            // goes on, a second within 2 s gets true and stops. Testing the notice first means a
            // row not yet filled never takes the lock.
            if (!_notificationInfo || std::exchange(_isClick, true))
                return;
            After(kTapLockSeconds, [this] { _isClick = false; });
            // Club and notice number are passed by value, so the routine keeps the notice it was
            // started for.
            StartRoutine(DoRead(_clubNumber, _notificationInfo->_number));
        });
    }

    void ShowReadLook() {
        const bool isNew = _notificationInfo && _notificationInfo->_new != 0;
        _imageMail.SetIcon(isNew ? "mark_email_unread" : "drafts");
        _imageMail.SetColor(isNew ? "gold" : "muted");
        _textTitle.SetColor(isNew ? "text" : "secondary");
    }

    Routine DoRead(int32_t clubNumber, int32_t number) {
        const WebApi::Fields fields{{"num", number}};
        const WebAnswer answer =
            co_await ClubNotices::Call(ClubNotices::Read, clubNumber, fields, kClubNotificationTag);
        // On failure the row keeps its unread look, nothing is reported to the list and no popup
        // opens.
        if (!answer.Succeeded())
            co_return;
        const JsonReader reply = answer.Reader();
        const int32_t kind = reply.Int("c");
        QString from = reply.Text("nick"), title = reply.Text("t"), body = reply.Text("b");
        const QString s1 = reply.Text("s1"), s2 = reply.Text("s2"), s3 = reply.Text("s3");
        // Asked after the last field has been read and before any value is used, so a bad reply
        // changes nothing.
        if (!reply.IsUsable())
            co_return JQDebug::LogErr("gridItem_ClubNotification", "the notice is unreadable");
        if (kind != 0) {
            const ClubManager::Notification text = ClubManager::GetNotification(kind, s1, s2, s3, 0);
            from = ClubNotices::SystemSender();
            title = text.title;
            body = text.body;
        }
        // Only the notice that was asked for may be marked as read, so the number is compared
        // again after the wait.
        if (_notificationInfo && _notificationInfo->_number == number) {
            _notificationInfo->_new = 0;
            ShowReadLook();
        }
        if (_onRead)
            _onRead(number);
        PopupManager::Instance().ShowClubNotificationPopup(clubNumber, number, from, title, body, true, {});
    }

    UI_FIELD(Button, _buttonRow);
    UI_FIELD(Icon, _imageMail);
    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textFrom);
    UI_FIELD(Label, _textDate);

    int32_t _clubNumber = 0;
    std::optional<ClubNotification> _notificationInfo;
    OnNoticeRead _onRead;
    bool _isClick = false; // a tap is being answered
};

// Control runs in a loop: _listNotification asks for a page, DoLoadPage fetches it and hands it
// back through Append or Fail, and UpdateView sets the row count from which FillRow draws.
// Scrolling to the bottom starts the next round.
class ClubNotificationListPopup final : public InstantiatePopup, public ClubNoticeListScreen {
public:
    bool ShowPopup() override {
        // Without parameters there is no club to ask about, so the popup is neither shown nor
        // loaded.
        if (GetParam().Count() == 0) {
            JQDebug::LogErr("ClubNotificationListPopup", "ShowPopup - _vParam is null");
            return false;
        }
        _clubNumber = GetParam().GetInt("ClubNumber");
        const bool shown = InstantiatePopup::ShowPopup();
        ReloadFromFirstPage();
        return shown;
    }

    // The rows on screen stay until page 1 has come, and stay when it fails: emptied at once, a refused reload would
    // leave a blank list, with neither the notices nor the word that there are none.
    void ReloadFromFirstPage() override { _listNotification.ReloadInPlace(); }

private:
    void Awake() override {
        _scroll.OnFillRow(this, &ClubNotificationListPopup::FillRow);
        _scroll.OnBottomReached(this, [this] { _listNotification.Next(); });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
        _buttonDeleteRead.OnClick(this, [this] {
            UIUtil::PlayClick();
            if (std::exchange(_isClick, true))
                return;
            After(kTapLockSeconds, [this] { _isClick = false; });
            StartRoutine(DoDeleteRead());
        });
    }

    Node FillRow(int index) {
        const ClubNotification* notice = _listNotification.Find(index);
        if (!notice)
            return {};
        // The mark is changed on a copy, and the stored page stays as the server sent it. If
        // notice 12 was loaded as new and then opened, scrolling back to it finds 12 in _opened
        // and draws it as read.
        ClubNotification shown = *notice;
        if (_opened.contains(shown._number))
            shown._new = 0;
        const Node row = _scroll.NewRow(kRowTemplate);
        row.GetBehaviour<gridItem_ClubNotification>()->Set(_clubNumber, shown,
                                                           [this](int32_t number) { MarkRead(number); });
        return row;
    }

    void MarkRead(int32_t number) { _opened.insert(number); }

    void UpdateView() {
        // Before the first page has arrived a count of 0 only means that nothing is known yet, so
        // the empty state waits for _isLoaded.
        _goNoData.SetActive(_isLoaded && _listNotification.Count() == 0);
        _scroll.SetCount(_listNotification.Count());
    }

    // The ask goes back to the list with every outcome, Fail or Append, so that the list can tell
    // which request has ended.
    Routine DoLoadPage(PageAsk ask) {
        const WebApi::Fields fields{{"page_rows", ClubNotices::kPageRows}, {"page", ask.page}};
        const WebAnswer answer =
            co_await ClubNotices::Call(ClubNotices::List, _clubNumber, fields, kClubNotificationListPopupTag);
        // A refused or unusable page is asked for again at the next bottom: moving on to the page after it would
        // leave its notices out of the list for good.
        if (!answer.Succeeded())
            co_return _listNotification.Fail(ask);
        const JsonReader reply = answer.Reader();
        std::vector<ClubNotification> page;
        for (const JsonReader& row : reply.OptionalList())
            page.push_back({._number = row.Int("num"),
                            ._nickname = row.Text("nick"),
                            ._new = row.Int("new"),
                            ._notificationID = row.Int("c"),
                            ._title = row.Text("t"),
                            ._date = row.Text("dt")});
        // Checked once the whole page has been read: one unusable row fails the page, and no part
        // of it is appended.
        if (!reply.IsUsable())
            co_return _listNotification.Fail(ask);
        // An answer the list does not accept leaves the view and the scroll position alone.
        if (!_listNotification.Append(ask, std::move(page)))
            co_return;
        _isLoaded = true;
        UpdateView();
        // The first page builds the list anew, from its top.
        if (ask.page == 1)
            _scroll.ScrollToRow(0);
    }

    Routine DoDeleteRead() {
        // DoRead sends a notice's own number in this field; here 0 stands in its place, as no
        // single notice is meant.
        const WebApi::Fields fields{{"num", 0}};
        const WebAnswer answer =
            co_await ClubNotices::Call(ClubNotices::Delete, _clubNumber, fields, kClubNotificationListPopupTag);
        // The rows are not removed locally. The list is fetched again, so it shows what the server
        // still holds, and a failed deletion leaves it as it was.
        if (answer.Succeeded())
            ReloadFromFirstPage();
    }

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoData);
    UI_FIELD(Button, _buttonDeleteRead);
    UI_FIELD(Button, _buttonClose);

    int32_t _clubNumber = 0;
    // The page size must be the one DoLoadPage sends as page_rows, because a page with fewer rows
    // marks the end: with 40 a page, answers of 40, 40 and 13 end the list at the third.
    PagedList<ClubNotification> _listNotification{ClubNotices::kPageRows, PageEnd::ShortPage,
                                                  [this](PageAsk ask) { StartRoutine(DoLoadPage(ask)); }};
    std::set<int32_t> _opened; // read in this opening, whatever page is shown since
    bool _isLoaded = false;
    bool _isClick = false; // the delete button is locked
};

} // namespace

REGISTER_BEHAVIOUR(gridItem_ClubNotification);
REGISTER_BEHAVIOUR(ClubNotificationListPopup);
