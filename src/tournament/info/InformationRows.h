#pragma once

// The rows of a tournament's information lists, also used by its other screens: a blind level, an entry of the
// ranking, a band of the payouts and a player of one table.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "protocol/tournament/SitAndGoMessages.h"
#include "protocol/tournament/TournamentInfoMessages.h"
#include "tournament/TournamentPrizeItem.h"

// A level, a break, or the pause that ends a day of a multi-day tournament. Day 11 is the final, whose pause has no
// label. The running level is highlighted; 0 highlights none.
class gridItem_Info_Blind final : public Behaviour {
public:
    void Set(int index, int32_t level, int32_t smallBlind, int32_t bigBlind, int32_t ante, int32_t timeBank,
             int32_t intervalSeconds, bool isBreak, bool isPause, int32_t currentLevel, int32_t day);

private:
    UI_FIELD(Node, _goNormal);
    UI_FIELD(Node, _goBreak);
    UI_FIELD(Node, _goPause);
    UI_FIELD(Label, _textLevel);
    UI_FIELD(Label, _textBlinds);
    UI_FIELD(Label, _textAnte);
    UI_FIELD(Label, _textTimeBank);
    UI_FIELD(Label, _textDuration);
    UI_FIELD(Label, _textBreakDuration);
    UI_FIELD(Label, _textPause);
};

class gridItem_Info_Entry final : public Behaviour {
public:
    void Set(int index, const P_MTT_InGame_Rank_Change& entry);
    void Set(int index, const P_SNG_Rank_Change& entry);

private:
    void ShowChips(int64_t stack);

    UI_FIELD(Label, _textRank);
    UI_FIELD(Label, _textNickname);
    UI_FIELD(Image, _imageFlag);
    UI_FIELD(Label, _textChips);
    UI_FIELD(Node, _goChipIcon);
    UI_FIELD(TournamentPrizeItem, _prize1);
    UI_FIELD(TournamentPrizeItem, _prize2);
};

// A row of a ranking at the table: the player's own row is highlighted. The multi-table form shows the prizes of a
// paid place; the sit-and-go form shows the stack only. Both show "Finished" for a stack of 0.
class gridItem_TournamentRankingListItem final : public Behaviour {
public:
    void Set(int index, const P_MTT_InGame_Rank_Change& entry, int32_t myRanking, int32_t clubNumber);
    void Set(int index, int32_t rank, const QString& nickname, const QString& flag, int64_t stack, int32_t myRanking,
             int32_t clubNumber);

private:
    void ShowStack(int64_t stack);
    void Highlight(bool mine, const char* nicknameColor);

    UI_FIELD(Label, _textRank);
    UI_FIELD(Label, _textNickname);
    UI_FIELD(Image, _imageFlag);
    UI_FIELD(Node, _goChipIcon);
    UI_FIELD(Label, _textChips);
    UI_FIELD(TournamentPrizeItem, _prize1);
    UI_FIELD(TournamentPrizeItem, _prize2);
};

class gridItem_Info_Prize final : public Behaviour {
public:
    void Set(int index, const _s_prize_info& prize);

private:
    UI_FIELD(Label, _textRank);
    UI_FIELD(TournamentPrizeItem, _prize1);
    UI_FIELD(TournamentPrizeItem, _prize2);

    _s_prize_info _prize;
};

class gridItem_Info_Player final : public Behaviour {
public:
    void Set(int32_t rank, const QString& nickname, const QString& countryCode, int64_t chips, int32_t clubNumber);

private:
    UI_FIELD(Label, _textRank);
    UI_FIELD(Label, _textNickname);
    UI_FIELD(Image, _imageFlag);
    UI_FIELD(Label, _textChips);
    UI_FIELD(Image, _imageChip);
};
