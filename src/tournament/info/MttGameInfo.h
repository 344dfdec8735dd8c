#pragma once

// The rules of a tournament in its details tab: starting chips, game, players, level, blind-up, breaks, re-entries,
// rebuys, add-ons, the bubble-protection mark and the memo. The tab holds two of these, with and without a memo line.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "protocol/tournament/TournamentInfoMessages.h"

class Mtt_GameInfo final : public Behaviour {
public:
    // Club 0 for a lobby tournament.
    void UpdateInfo(const P_MTT_Lobby_Detail_Data& detail, int32_t clubNumber);
    void UpdateChangeInfo(const P_MTT_Lobby_Detail_Update_Data& update);

private:
    void Awake() override;

    UI_OPTIONAL(Label, _textTournyMemo);
    UI_FIELD(Label, _textStartChip);
    UI_FIELD(Label, _textGameType);
    UI_FIELD(Label, _textMinPlayer);
    UI_FIELD(Label, _textCurrentLevel);
    UI_FIELD(Label, _textBlindUp);
    UI_FIELD(Label, _textBreakTime);
    UI_FIELD(Node, _goReEntry);
    UI_FIELD(Label, _textRe_entryCount);
    UI_FIELD(Node, _goReBuyNotAvailable);
    UI_FIELD(Image, _imageReBuyCurrency);
    UI_FIELD(Label, _textReBuy);
    UI_FIELD(Label, _textReBuyCount);
    UI_FIELD(Node, _goAddOnNotAvailable);
    UI_FIELD(Image, _imageAddOnCurrency);
    UI_FIELD(Label, _textAddOn);
    UI_FIELD(Label, _textAddOnCount);
    UI_FIELD(Node, _goBubbleProtection);
    UI_FIELD(TouchArea, _goBubbleButton);
    UI_FIELD(Node, _goBubbleTooltip);
};
