#pragma once

#include "account/messages/MessageRecords.h"
#include "account/social/Relations.h"
#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/widgets/PlayerPortrait.h"

#include <tuple>

// A conversation with one other player, the partner: the messages as bubbles, oldest first, the newest 100 of them
// kept; older ones come in when the list is pulled at its top. Opened again for another partner, it starts afresh.
class UserMessageDetailPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override;
    void ClosePopup() override;

    // A message or a transfer has come from `fromUserNo`: when that is the partner, the newer messages are loaded.
    void GetChatNotify(int64_t fromUserNo, int64_t toUserNo);

    // Where a pull that ends within this distance of the top loads the older messages.
    static constexpr double kPullThreshold = 100;
    static constexpr int kMessagesKept = 100;

private:
    enum class LoadingTipStatus { None, WaitRelease, WaitLoad };
    enum class Load { First, Newer, Older };

    void Awake() override;
    Node OnGetItemByIndexForChat(int index);
    void OnEndDrag();
    void UpdateMessageList();
    void SetDelBtnEnable();
    void ShowPartner();
    // The partner's badge, from the label the conversation was opened with; none for 0.
    void ShowUserLabel(int32_t label);
    void SetRelationButton();
    void ShowRelationPanel(bool shown);

    void OnClickSend();
    void OnClickBack();
    void OnClickCloseMessagePopup();
    void OnClickTransfer();
    void OnClickTransferRecord();

    Routine DoLoadMessages(Load load);
    Routine DoSendUserMessage(QString text);
    Routine DoDeleteUserMessage();
    Routine DoChangeRelation(Relations::Action action, int32_t relation);
    // Takes what every answer of the messages tells of the partner.
    // Nickname, picture, UID and relation, as an answer gives them.
    using Partner = std::tuple<QString, QString, QString, int32_t>;
    static Partner ReadPartner(const JsonReader& answer);
    // Appends the messages whose sequence number is not held yet; older ones are then sorted in before the rest.
    int Merge(const std::vector<ChatMessage>& received, bool isOlder);
    // The oldest message that the server sent. A notice of the client's sorts first with its -1, which asked as the
    // oldest would ask the server for messages before one it never had.
    const ChatMessage* OldestReceived() const;

    UI_OPTIONAL(PlayerPortrait, _playerPortrait);
    UI_OPTIONAL(Label, _textUserNick);
    UI_OPTIONAL(Label, _textUID);
    UI_OPTIONAL(Node, _goAmbassador);
    UI_OPTIONAL(Node, _goTeamPro);
    UI_FIELD(Label, _textMessage);
    UI_FIELD(ListView, _listViewChat);
    UI_FIELD(InputField, _inputField);
    UI_FIELD(Button, _buttonSend);
    UI_FIELD(Button, _buttonBack);
    UI_FIELD(Button, _buttonClose);
    UI_FIELD(Button, _buttonUserPic);
    UI_FIELD(Node, _goRelationBack);
    UI_FIELD(Node, _goRelationNormal);
    UI_FIELD(Node, _goRelationFollower);
    UI_FIELD(Node, _goRelationBlock);
    UI_FIELD(Button, _buttonFollow);
    UI_FIELD(Button, _buttonUnFollow);
    UI_FIELDS(Button, _buttonBlock);
    UI_FIELD(Button, _buttonRelease);
    UI_FIELD(Node, _goTransferBtns);
    UI_FIELD(Button, _buttonTransfer);
    UI_FIELD(Button, _buttonTransferRecord);
    UI_FIELDS(Button, _btnDelAll);

    std::vector<ChatMessage> _messageList; // by sequence number, oldest first
    LoadingTipStatus _loadingTipStatus = LoadingTipStatus::None;
    int64_t _myUserNo = 0; // the partner
    QString _userNick;
    QString _imagePic;
    QString _uid;
    int32_t _relation = 0;
    int32_t _label = 0;
    int32_t _seq = 0; // the newest message that the server sent
};
