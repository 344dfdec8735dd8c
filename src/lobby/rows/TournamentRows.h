#pragma once

// The rows of tournaments, for every list that shows one.

#include "framework/widgets/AreaMarqueeText.h"
#include "framework/widgets/PlayerPortrait.h"
#include "lobby/rows/TournamentOffer.h"
#include "net/TableDataInfo.h"

#include <optional>

// What both kinds share.
class TournamentRow : public Behaviour {
protected:
    void ShowTournament(const _s_list_info& tournament);
    TableDataInfo TableToJoin() const;
    // Writes the states that the tournament's information learns into this row's record, while it still shows that
    // tournament.
    std::function<void(_e_state)> StateWriter();

    UI_FIELD(Button, _buttonInformation);
    UI_FIELD(Button, _btnRegistering);
    UI_FIELD(Label, _textBuyIn);
    UI_FIELD(Label, _textPrizePool);
    UI_FIELD(Label, _textUserCount);

    _s_list_info _itemData;

private:
    UI_FIELD(AreaMarqueeText, _textTitle);
    UI_FIELD(Node, _imagePrize);
    UI_FIELDS(Node, _goIcon); // add-on, rebuy, bounty, turbo, hyper-turbo: the order of their bits
};

// A multi-table tournament, with a running clock. For its bubble icon, put an IconTooltip beside the list.
class gridItem_TournamentListItem final : public TournamentRow {
public:
    // For a list's filler.
    static Node Build(const ListView& list, const _s_list_info& tournament);
    void SetItemInfo(const _s_list_info& tournament);

private:
    void Awake() override;
    void OnEnable() override { _refresher = StartRoutine(RefreshTime()); }

    Routine RefreshTime();
    void ShowTime();
    void ShowOffer(const TournamentOffer& offer);
    void OnClickRegister();

    UI_FIELD(Node, _goGoldBack);
    UI_FIELD(Node, _goSilverBack);
    UI_FIELD(Node, _goCopperBack);
    UI_FIELD(Label, _textReMainTime);
    UI_FIELD(TouchArea, _goBubbleIcon);
    UI_FIELD(Node, _goAbnormally);
    UI_FIELD(Node, _goResult);
    UI_FIELD(PlayerPortrait, _imageWinnerPic);
    UI_FIELD(Label, _textNickName);

    TournamentOffer::E_STATE_TYPE _tournyState = TournamentOffer::E_STATE_TYPE::Unknown;
    // What the time line shows.
    std::optional<TournamentTimeLine> _shownTime;
    RoutineHandle _refresher;
};

// A sit-and-go (Lobby/rows/SitAndGoTile). Its button goes straight to the table.
class gridItem_SNGListItem final : public TournamentRow {
public:
    void SetItemInfo(const _s_list_info& tournament);

private:
    void Awake() override;
};
