#pragma once

#include "account/messages/MessageRecords.h"
#include "engine/Widgets.h"
#include "framework/lists/PagedList.h"
#include "framework/popups/InstantiatePopup.h"

#include <set>

// The player's conversations, one row for each partner, 20 a page. In the delete mode the player marks rows and
// deletes those conversations.
class UserMessagePopup final : public InstantiatePopup {
public:
    bool ShowPopup() override;
    void ClosePopup() override;

    // The list is loaded again from page 1 and shown as it was until the answer; marked conversations stay marked.
    // Back from a conversation, a list that grew keeps its place; a message or transfer that arrives shows the top.
    void AllMessageListUpdate();
    void GetChatNotify(int64_t fromUserNo, int64_t toUserNo);

    static constexpr int kPageRows = 20;

private:
    void Awake() override;
    Node OnFillMessageItem(int index);
    void UpdateMessageList();
    void OnPullItem();
    void SetDeleteMode(bool isDelete);
    void OnCheckDelItem(int32_t chatNo, bool isMarked);
    void CheckDeleteList();

    Routine DoGetUserMessageList(PageAsk ask, bool withOverlay);
    Routine DoDeleteUserMessage();

    UI_FIELD(ListView, _scrollMessage);
    UI_FIELD(Node, _goNoMessageText);
    UI_FIELD(Node, _objTopUI);
    UI_FIELD(Node, _goBottomUI);
    UI_FIELD(Button, _goDelBtn);
    UI_FIELD(Toggle, _toggleDeleteAll);
    UI_FIELD(Button, _buttonEdit);
    UI_FIELD(Button, _buttonDeleteCancel);
    UI_FIELD(Button, _buttonTransferRecord);
    UI_FIELD(Button, _buttonUser);
    UI_FIELD(Button, _buttonClose);

    // A page that loses a row to a partner already listed counts as short, and ends the paging.
    PagedList<ConversationInfo> _messageList{
        kPageRows, PageEnd::ShortPage,
        [this](PageAsk ask) { StartRoutine(DoGetUserMessageList(ask, std::exchange(_isOpening, false))); }};
    bool _isOpening = false; // the next page asked is the opening's, the only one under the loading overlay
    // What the rows show: the list as it stood at its last answer, so that a reload does not blank them meanwhile.
    std::vector<ConversationInfo> _rows;
    std::set<int32_t> _marked; // chat numbers
    int _scrollCount = 0;      // the rows the view was last given
    // The next drawing may extend the view at its bottom and keep its place: set by a further page and by the return
    // from a conversation. Every other drawing starts the view again at its top.
    bool _isUpdateUserList = false;
    bool _isNormal = true;
    bool _isLoaded = false;
};
