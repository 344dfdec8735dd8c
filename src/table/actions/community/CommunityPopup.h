#pragma once

#include "engine/Widgets.h"
#include "protocol/TableEnums.h"
#include "table/actions/popups/TablePopup.h"

// Where the player picks an emoticon or a phrase. It stays open until the server has accepted the choice.
class CommunityPopup final : public TablePopup {
public:
    bool ShowPopup() override;
    // The player sends too often.
    void ShowEmojiErrorUI();

private:
    void Awake() override;
    void ShowTab(int tab);
    void BuildPhrasePages();
    void Send(_e_emoji kind, int index);

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(ToggleGroup, _tabs);
    UI_FIELD(Node, _emojiTap);
    UI_FIELD(Node, _chatBubbleTap);
    UI_FIELD(Pager, _chatBubblePages);
    UI_FIELD(Node, _toggleGroup_chatBubble);
    UI_FIELD(Node, _goEmojiErrorUI);

    int64_t _gcKey = 0;
    bool _isInit = false;
};
