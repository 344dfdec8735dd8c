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

    UI_FIELD(Node, _emoticon);
    UI_FIELD(Node, _chatBubbleTip);
    UI_FIELD(Node, _chatBubble);
    UI_FIELD(Node, _bubbleBody);
    UI_FIELD(Label, _text_Chat);

    bool _hasAnchor = false;
};
