#pragma once

// Rows for the lists of other screens, which report a tap to their owner.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

class ClubInfo;

// One table of a tournament (Lobby/rows/TournamentTableRow). Stacks are whole tournament chips.
class gridItem_Info_Table final : public Behaviour {
public:
    using OnClickTable = std::function<void(int32_t tableNumber, int32_t minStack, int32_t maxStack, int32_t players)>;

    void Set(int32_t players, int32_t tableNumber, int32_t minStack, int32_t maxStack, OnClickTable onClick);

private:
    UI_FIELD(Label, _textNo);
    UI_FIELD(Label, _textUserCount);
    UI_FIELD(Label, _textMin);
    UI_FIELD(Label, _textMax);
};

// One of the player's clubs (Lobby/rows/ClubSelectRow). A tap makes it the current club, and then tells the owner.
class gridItem_TableList_clubSelectItem final : public Behaviour {
public:
    using OnClickSelectClub = std::function<void(int32_t clubNumber, const QString& clubName)>;

    void UpdateInfo(const ClubInfo& club, OnClickSelectClub onClick);

private:
    UI_FIELD(Label, _textClubName);
    UI_FIELD(Label, _textTableCount);
};
