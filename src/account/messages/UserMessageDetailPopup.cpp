#include "account/messages/UserMessageDetailPopup.h"

#include "account/messages/ChatBubble.h"
#include "account/messages/UserMessagePopup.h"
#include "account/social/Relations.h"
#include "boot/AccountManager.h"
#include "boot/DataManager.h"
#include "engine/Stage.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/text/TimeText.h"

REGISTER_BEHAVIOUR(UserMessageDetailPopup);

namespace {

constexpr char kName[] = "UserMessageDetailPopup";
constexpr char kMyBubble[] = "Popup/Messages/chat_my";
constexpr char kOtherBubble[] = "Popup/Messages/chat_another";

// The answers of a send that the player is told of, with the notice added to the conversation.
constexpr std::pair<int32_t, const char*> kSendRefusals[] = {{12, "message_block_you"}, {2, "message_block_me"}};

struct RelationColour {
    int32_t relation;
    const char* colour;
};
constexpr RelationColour kNickColours[] = {{0, "#FFFFFF"}, {1, "#72A5D9"}, {2, "#D97871"}};

struct RelationChange {
    Relations::Action action;
    int32_t relation;
};
constexpr RelationChange kFollow{Relations::Action::Follow, 1}, kUnfollow{Relations::Action::Unfollow, 0},
    kBlock{Relations::Action::Block, 2}, kRelease{Relations::Action::Release, 0};

} // namespace

void UserMessageDetailPopup::Awake() {
    _listViewChat.OnFillRow(this, &UserMessageDetailPopup::OnGetItemByIndexForChat);
    _listViewChat.OnEndDrag(this, &UserMessageDetailPopup::OnEndDrag);
    _inputField.OnSubmit(this, &UserMessageDetailPopup::OnClickSend);
    _buttonSend.OnClick(this, &UserMessageDetailPopup::OnClickSend);
    _buttonBack.OnClick(this, &UserMessageDetailPopup::OnClickBack);
    _buttonClose.OnClick(this, &UserMessageDetailPopup::OnClickCloseMessagePopup);
    _buttonUserPic.OnClick(this, [this] {
        UIUtil::PlayClick();
        ShowRelationPanel(!_goRelationBack.IsActiveSelf());
    });
    const auto bind = [this](const Button& button, RelationChange change) {
        button.OnClick(this, [this, change] {
            UIUtil::PlayClick();
            StartRoutine(DoChangeRelation(change.action, change.relation));
        });
    };
    bind(_buttonFollow, kFollow);
    bind(_buttonUnFollow, kUnfollow);
    for (const Button& block : _buttonBlock)
        bind(block, kBlock);
    bind(_buttonRelease, kRelease);
    _buttonTransfer.OnClick(this, &UserMessageDetailPopup::OnClickTransfer);
    _buttonTransferRecord.OnClick(this, &UserMessageDetailPopup::OnClickTransferRecord);
    for (const Button& button : _btnDelAll)
        button.OnClick(this, [this] {
            UIUtil::PlayClick();
            StartRoutine(DoDeleteUserMessage());
        });
}

bool UserMessageDetailPopup::ShowPopup() {
    // Each opening is a conversation of its own: whatever the last one still awaited is dropped with it.
    StopAllRoutines();
    const JQVariant& bag = GetParam();
    _myUserNo = bag.GetLong("userNo");
    _label = bag.GetInt("label");
    _messageList.clear();
    _seq = 0;
    _loadingTipStatus = LoadingTipStatus::None;
    _userNick.clear();
    _imagePic.clear();
    _uid.clear();
    _relation = 0;

    _goTransferBtns.SetActive(!GlobalFunction::isBlock);
    _textMessage.SetTerm("message_info", kMessagesKept);
    _textUserNick.SetText({});
    _textUID.SetText({});
    _playerPortrait->Clear();
    ShowRelationPanel(false);
    ShowUserLabel(0);
    UpdateMessageList();

    StartRoutine(DoLoadMessages(Load::First));
    return InstantiatePopup::ShowPopup();
}

void UserMessageDetailPopup::ClosePopup() {
    if (IsClose())
        return;
    if (auto* list = PopupManager::Instance().GetInstantiatePopup<UserMessagePopup>(PopupType::UserMessage))
        list->AllMessageListUpdate();
    InstantiatePopup::ClosePopup();
}

void UserMessageDetailPopup::GetChatNotify(int64_t fromUserNo, int64_t) {
    if (fromUserNo == _myUserNo)
        StartRoutine(DoLoadMessages(Load::Newer));
}

// --- The list

Node UserMessageDetailPopup::OnGetItemByIndexForChat(int index) {
    if (index < 0 || index >= std::ssize(_messageList))
        return {};
    const ChatMessage& message = _messageList[index];
    if (message.type == ChatMessage::Transfer) {
        if (!Templates::Exists(kTransferChatRow))
            return {};
        const Node row = _listViewChat.NewRow(kTransferChatRow);
        TransferChatRow* view = row.GetBehaviour<TransferChatRow>();
        if (!view)
            return {};
        view->UpdateInfo(message, _myUserNo);
        return row;
    }
    if (message.type != ChatMessage::Text || (message.my != 0 && message.my != 1))
        return {};
    const Node row = _listViewChat.NewRow(message.my == 1 ? kMyBubble : kOtherBubble);
    ChatItemInfo* bubble = row.GetBehaviour<ChatItemInfo>();
    if (!bubble)
        return {};
    bubble->UpdateInfo(message.chat, message.time);
    return row;
}

void UserMessageDetailPopup::UpdateMessageList() {
    SetDelBtnEnable();
    _listViewChat.SetCount(static_cast<int>(_messageList.size()));
    _listViewChat.ScrollToEnd();
}

void UserMessageDetailPopup::SetDelBtnEnable() {
    for (const Button& button : _btnDelAll)
        button.SetInteractable(!_messageList.empty());
}

// A pull that lets go near the top, with the oldest message in view, asks for older ones.
void UserMessageDetailPopup::OnEndDrag() {
    if (_loadingTipStatus != LoadingTipStatus::None || _messageList.empty() || _listViewChat.FirstShownIndex() != 0)
        return;
    const double fromTop = _listViewChat.Get("contentY").toDouble() + _listViewChat.Get("topMargin").toDouble();
    if (fromTop >= kPullThreshold)
        return;
    _loadingTipStatus = LoadingTipStatus::WaitLoad;
    StartRoutine(DoLoadMessages(Load::Older));
}

// --- The partner

// Read apart from the popup's own fields: an answer that turns out unusable leaves the partner as it was.
UserMessageDetailPopup::Partner UserMessageDetailPopup::ReadPartner(const JsonReader& answer) {
    return {answer.Text("nick"), answer.Text("img"), answer.Text("uid"), answer.Int("relation")};
}

void UserMessageDetailPopup::ShowPartner() {
    _textUserNick.SetText(_userNick);
    if (const auto* colour = std::ranges::find(kNickColours, _relation, &RelationColour::relation);
        colour != std::end(kNickColours))
        _textUserNick.SetColor(colour->colour);
    if (!_uid.isEmpty())
        _textUID.SetText(Format("(UID: {0})", _uid));
}

void UserMessageDetailPopup::ShowUserLabel(int32_t label) {
    _goTeamPro.SetActive(label == static_cast<int32_t>(_e_client_label::_e_client_labelTeamPro));
    _goAmbassador.SetActive(label == static_cast<int32_t>(_e_client_label::_e_client_labelAmbassador));
}

void UserMessageDetailPopup::SetRelationButton() {
    _goRelationNormal.SetActive(_relation == kUnfollow.relation);
    _goRelationFollower.SetActive(_relation == kFollow.relation);
    _goRelationBlock.SetActive(_relation == kBlock.relation);
}

void UserMessageDetailPopup::ShowRelationPanel(bool shown) {
    _goRelationBack.SetActive(shown);
    if (shown) {
        SetRelationButton();
    } else {
        for (const Node& group : {_goRelationNormal, _goRelationFollower, _goRelationBlock})
            group.SetActive(false);
    }
}

// --- Buttons

void UserMessageDetailPopup::OnClickSend() {
    // The field is emptied here only: emptying it again at the answer would throw away what the player has typed
    // while the send was on its way.
    UIUtil::PlayClick();
    const QString text = _inputField.Text();
    _inputField.SetText({});
    if (text.isEmpty())
        return;
    StartRoutine(DoSendUserMessage(DataManager::Instance().ReplaceBanString(text)));
}

void UserMessageDetailPopup::OnClickBack() {
    UIUtil::PlayClick();
    if (!PopupManager::Instance().GetInstantiatePopup(PopupType::UserMessage))
        PopupManager::Instance().ShowUserMessagePopup();
    ClosePopup();
}

void UserMessageDetailPopup::OnClickCloseMessagePopup() {
    UIUtil::PlayClick();
    PopupManager::Instance().ClosePopup(PopupType::UserMessage);
    ClosePopup();
}

void UserMessageDetailPopup::OnClickTransfer() {
    UIUtil::PlayClick();
    if (AccountManager::Instance().level >= DataManager::GoldTransferLevel)
        PopupManager::Instance().ShowTransferPopup(_myUserNo, _userNick, _imagePic);
    else
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {},
                                                Terms::Format("transfer_lv_limit", DataManager::GoldTransferLevel));
}

void UserMessageDetailPopup::OnClickTransferRecord() {
    UIUtil::PlayClick();
    PopupManager::Instance().ShowTransferRecordPopup(_myUserNo);
}

// --- Web routines

const ChatMessage* UserMessageDetailPopup::OldestReceived() const {
    const auto found =
        std::ranges::find_if(_messageList, [](const ChatMessage& message) { return !message.IsNotice(); });
    return found == _messageList.end() ? nullptr : &*found;
}

int UserMessageDetailPopup::Merge(const std::vector<ChatMessage>& received, bool isOlder) {
    int added = 0;
    // Every load skips a message already held: loads that overlap would otherwise show it twice.
    for (const ChatMessage& message : received) {
        if (std::ranges::any_of(_messageList, [&](const ChatMessage& held) { return held.seq == message.seq; }))
            continue;
        _messageList.push_back(message);
        ++added;
    }
    // Newer messages follow whatever is held, the client's own notices included, so that a notice stays where it
    // was said; older ones go before the rest.
    if (isOlder)
        std::ranges::stable_sort(_messageList, {}, &ChatMessage::seq);
    for (const ChatMessage& message : _messageList)
        _seq = std::max(_seq, message.seq);
    return added;
}

Routine UserMessageDetailPopup::DoLoadMessages(Load load) {
    WebApi::Fields fields{{"uno", _myUserNo}, {"seq", 0}, {"up", 0}};
    if (load == Load::Newer) {
        fields[1].second = _seq;
    } else if (load == Load::Older) {
        const ChatMessage* oldest = OldestReceived();
        if (!oldest || oldest->seq == _seq) {
            _loadingTipStatus = LoadingTipStatus::None;
            co_return;
        }
        fields[1].second = oldest->seq;
        fields[2].second = 1;
    }
    const WebAnswer answer = co_await WebApi::Call(WebApi::Endpoint::User, 13, fields);
    if (load == Load::Older)
        _loadingTipStatus = LoadingTipStatus::None;
    if (!answer.Succeeded()) {
        if (!answer.Arrived())
            JQDebug::Log(kName, "Response error {0}", answer.error);
        co_return;
    }
    const JsonReader reader = answer.Reader();
    const Partner partner = ReadPartner(reader);
    std::vector<ChatMessage> received;
    if (answer.json.contains("list"))
        for (const JsonReader& row : reader.List())
            received.push_back(ChatMessage::Read(row));
    if (!reader.IsUsable()) {
        JQDebug::LogErr(kName, "the messages are unreadable");
        co_return;
    }

    std::tie(_userNick, _imagePic, _uid, _relation) = partner;
    ShowPartner();
    if (load == Load::First) {
        _playerPortrait->SetAvatar(_imagePic);
        ShowUserLabel(_label);
    }
    const int added = Merge(received, load == Load::Older);
    // A newer or older load keeps the newest messages; the first load keeps all that it brought.
    if (load != Load::First && std::ssize(_messageList) > kMessagesKept)
        _messageList.erase(_messageList.begin(), _messageList.end() - kMessagesKept);
    if (load != Load::Older)
        co_return UpdateMessageList();

    SetDelBtnEnable();
    _listViewChat.SetCount(static_cast<int>(_messageList.size()));
    _listViewChat.ScrollToRow(std::min<int>(added, std::ssize(_messageList) - 1));
}

Routine UserMessageDetailPopup::DoSendUserMessage(QString text) {
    const WebApi::Fields fields{{"uno", _myUserNo}, {"chat", text}};
    const WebAnswer answer = co_await WebApi::Call(WebApi::Endpoint::User, 14, fields);
    if (!answer.Arrived()) {
        JQDebug::Log(kName, "Response error {0}", answer.error);
        co_return;
    }
    if (answer.Succeeded()) {
        // The message comes back with its sequence number.
        StartRoutine(DoLoadMessages(Load::Newer));
        co_return;
    }
    const auto refusal = std::ranges::find(kSendRefusals, answer.result, &std::pair<int32_t, const char*>::first);
    if (refusal == std::end(kSendRefusals))
        co_return;
    _messageList.push_back({.seq = ChatMessage::kNoticeSeq,
                            .my = 1,
                            .type = ChatMessage::Text,
                            .chat = Terms::Get(refusal->second),
                            .time = GlobalFunction::GetTimeString(GlobalFunction::GetCurrentUTCTime(), true)});
    UpdateMessageList();
}

Routine UserMessageDetailPopup::DoDeleteUserMessage() {
    const WebApi::Fields fields{{"uno", _myUserNo}};
    const WebAnswer answer = co_await WebApi::Call(WebApi::Endpoint::User, 15, fields);
    if (!answer.Arrived())
        JQDebug::Log(kName, "Response error {0}", answer.error);
    if (!answer.Succeeded())
        co_return;
    _messageList.clear();
    UpdateMessageList();
}

Routine UserMessageDetailPopup::DoChangeRelation(Relations::Action action, int32_t relation) {
    // The open lists of players and of conversations show the new relation at their next load.
    const WebAnswer answer = co_await Relations::Change(_myUserNo, action, /*tellsLists=*/false);
    if (!answer.Arrived())
        JQDebug::Log(kName, "Response error {0}", answer.error);
    if (!answer.Succeeded())
        co_return;
    _relation = relation;
    ShowPartner();
    SetRelationButton();
}
