#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

// The emoticon or phrase that a player has sent, shown for a few seconds at the seat
// (ui/Table/seats/CommunityAnchors.qml).
class CommunityController final : public Behaviour {
public:
    // In the player's language; empty for a key that the server's list lacks.
    static QString PhraseText(int32_t key);

    // Chooses the side of the seat that faces the felt. Nothing is shown before this.
    void Enable_Community(int64_t gcKey, int displaySeatIndex);
    // Hides both at once.
    void init();
    // An unknown number or key shows nothing.
    void ShowEmoticon(int number);
    void ShowChatBubble(int32_t key);

private:
    void OnApplicationPause(bool paused) override;
    void OnDisable() override { init(); }
    void OnDestroy() override { _chatBubble.Destroy(); }
    void PlaceBubble();
    // Each part is made when it is first shown; until then these are empty.
    void MakeEmoticon();
    void MakeChatBubble();

    UI_FIELD(Node, _emoticonPart);
    UI_FIELD(Node, _chatBubbleTip);
    UI_FIELD(Node, _chatBubblePart);

    Node _emoticon;
    Node _chatBubble;
    Node _bubbleBody;
    Label _text_Chat;

    bool _hasAnchor = false;
};
