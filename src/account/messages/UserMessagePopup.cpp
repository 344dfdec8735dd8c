#include "account/messages/UserMessagePopup.h"

#include "account/messages/UserMessageRow.h"
#include "boot/OverlaidWebCall.h"
#include "boot/views/GameUIManager.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"

REGISTER_BEHAVIOUR(UserMessagePopup);

namespace {

constexpr char kName[] = "UserMessagePopup";
constexpr char kRow[] = "Popup/Messages/item_UserMessage";
constexpr double kFirstPageWait = 20;

} // namespace

void UserMessagePopup::Awake() {
    _scrollMessage.OnFillRow(this, &UserMessagePopup::OnFillMessageItem);
    _scrollMessage.OnBottomReached(this, &UserMessagePopup::OnPullItem);
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
    _buttonEdit.OnClick(this, [this] {
        UIUtil::PlayClick();
        SetDeleteMode(_isNormal);
    });
    _buttonDeleteCancel.OnClick(this, [this] {
        UIUtil::PlayClick();
        SetDeleteMode(false);
    });
    _toggleDeleteAll.OnChanged(this, [this] {
        _marked.clear();
        if (_toggleDeleteAll.IsOn())
            for (const ConversationInfo& row : _rows)
                _marked.insert(row.chatNo);
        _scrollMessage.Refresh();
        CheckDeleteList();
    });
    _goDelBtn.OnClick(this, [this] {
        UIUtil::PlayClick();
        StartRoutine(DoDeleteUserMessage());
    });
    _buttonTransferRecord.OnClick(this, [] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowTransferRecordPopup(0);
    });
    _buttonUser.OnClick(this, [this] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowUserListPopup();
        ClosePopup();
    });
}

bool UserMessagePopup::ShowPopup() {
    StopAllRoutines();
    _objTopUI.SetActive(!GlobalFunction::isBlock);
    _rows.clear();
    _marked.clear();
    _isLoaded = false;
    _isUpdateUserList = false;
    _toggleDeleteAll.SetOn(false);
    SetDeleteMode(false);
    UpdateMessageList();

    _isOpening = true;
    _messageList.Reload();
    return InstantiatePopup::ShowPopup();
}

void UserMessagePopup::ClosePopup() {
    if (IsClose())
        return;
    if (LobbyView* lobby = GameUIManager::Instance().GetLobbyView())
        lobby->RefreshMessageCount();
    InstantiatePopup::ClosePopup();
}

// A refresh that fails changes nothing: the next page asked is still the one after the rows held.
void UserMessagePopup::AllMessageListUpdate() {
    _isUpdateUserList = true;
    _messageList.ReloadInPlace(FailedReload::KeepsPaging);
}

void UserMessagePopup::GetChatNotify(int64_t, int64_t) {
    _messageList.ReloadInPlace(FailedReload::KeepsPaging);
}

Node UserMessagePopup::OnFillMessageItem(int index) {
    if (index < 0 || index >= std::ssize(_rows))
        return {};
    const ConversationInfo& info = _rows[index];
    const Node row = _scrollMessage.NewRow(kRow);
    if (UserMessageRow* view = row.GetBehaviour<UserMessageRow>())
        view->UpdateInfo(info, _marked.contains(info.chatNo), _isNormal,
                         [this](int32_t chatNo, bool isMarked) { OnCheckDelItem(chatNo, isMarked); });
    return row;
}

// Only the bottom edge asks for the next page.
void UserMessagePopup::OnPullItem() {
    if (_messageList.IsLoading() || _messageList.IsEnded())
        return;
    _isUpdateUserList = true;
    _messageList.Next();
}

void UserMessagePopup::UpdateMessageList() {
    const int count = static_cast<int>(_rows.size());
    const bool isGrowth = std::exchange(_isUpdateUserList, false) && count > _scrollCount && _scrollCount != 0;
    _scrollCount = count;
    _scrollMessage.SetCount(count);
    if (!isGrowth)
        _scrollMessage.ScrollToRow(0);
    _goNoMessageText.SetActive(_isLoaded && _rows.empty());
}

void UserMessagePopup::SetDeleteMode(bool isDelete) {
    _isNormal = !isDelete;
    _goBottomUI.SetActive(isDelete);
    _scrollMessage.Refresh();
    CheckDeleteList();
}

void UserMessagePopup::OnCheckDelItem(int32_t chatNo, bool isMarked) {
    if (isMarked)
        _marked.insert(chatNo);
    else
        _marked.erase(chatNo);
    CheckDeleteList();
}

void UserMessagePopup::CheckDeleteList() {
    _goDelBtn.SetActive(!_marked.empty());
}

Routine UserMessagePopup::DoGetUserMessageList(PageAsk ask, bool withOverlay) {
    const WebApi::Fields fields{{"page_rows", kPageRows}, {"page", ask.page}};
    // The opening's page holds the overlay; later pages and the refreshes come while the list is read.
    const Pending<WebAnswer> call =
        withOverlay ? WebApi::CallWithOverlay(WebApi::Endpoint::User, 1011, fields, {.limit = kFirstPageWait})
                    : WebApi::Call(WebApi::Endpoint::User, 1011, fields);
    const WebAnswer answer = co_await call;
    if (!answer.Arrived())
        JQDebug::Log(kName, "Response error {0}", answer.error);
    std::vector<ConversationInfo> page;
    const JsonReader reader = answer.Reader();
    const bool hasList = answer.json.contains("list");
    if (answer.Succeeded() && hasList)
        for (const JsonReader& row : reader.List())
            page.push_back(ConversationInfo::Read(row));
    if (!answer.Succeeded() || !reader.IsUsable())
        co_return _messageList.Fail(ask);
    // A refresh without a list leaves the rows as they are, and draws them again.
    if (!hasList && ask.page == 1 && !_rows.empty()) {
        const bool isAwaited = _messageList.IsLoading();
        _messageList.Fail(ask);
        if (isAwaited && !_messageList.IsLoading())
            UpdateMessageList();
        co_return;
    }

    // One row for each partner: a partner met on an earlier page keeps that row. Page 1 replaces whatever is held.
    std::vector<ConversationInfo> added;
    for (ConversationInfo& row : page) {
        const auto isSame = [&](const ConversationInfo& held) { return held.userNo == row.userNo; };
        const bool isHeld = ask.page > 1 && std::ranges::any_of(_messageList.Entries(), isSame);
        if (!isHeld && !std::ranges::any_of(added, isSame))
            added.push_back(std::move(row));
    }
    if (!_messageList.Append(ask, std::move(added)))
        co_return;
    _rows = _messageList.Entries();
    std::erase_if(_marked, [&](int32_t chatNo) {
        return std::ranges::none_of(_rows, [&](const ConversationInfo& row) { return row.chatNo == chatNo; });
    });
    _isLoaded = true;
    UpdateMessageList();
    CheckDeleteList();
}

Routine UserMessagePopup::DoDeleteUserMessage() {
    QString numbers;
    std::vector<int32_t> deleted;
    for (const ConversationInfo& row : _rows)
        if (_marked.contains(row.chatNo)) {
            numbers += QString::number(row.chatNo) + ',';
            deleted.push_back(row.chatNo);
        }
    if (deleted.empty())
        co_return;
    const WebApi::Fields fields{{"numstr", numbers}};
    const WebAnswer answer = co_await WebApi::Call(WebApi::Endpoint::User, 12, fields);
    if (!answer.Arrived())
        JQDebug::Log(kName, "Response error {0}", answer.error);
    if (!answer.Succeeded())
        co_return;
    // The rows shown lose them too, also while a reload that has not answered yet holds no entries.
    for (const int32_t chatNo : deleted) {
        const auto isDeleted = [&](const ConversationInfo& row) { return row.chatNo == chatNo; };
        while (_messageList.RemoveFirst(isDeleted)) {
        }
        std::erase_if(_rows, isDeleted);
        _marked.erase(chatNo);
    }
    UpdateMessageList();
    CheckDeleteList();
}
