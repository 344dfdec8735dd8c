#pragma once

// The rows of the ring-game lists, for Hold'em, Omaha and Open-face Chinese alike. A tap joins.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "protocol/lobby/LobbyRecords.h"

class TableInfo_UserPanel;

// What a table's row and a stake's tile share.
class RingRow : public Behaviour {
public:
    // "50/100". Open-face Chinese has no blinds: its stake is the value of a point.
    static QString StakeText(_e_si_no game, int64_t smallBlind, int64_t bigBlind);

protected:
    virtual void Join() const = 0;

    void Awake() override;
    // `seats`: a seat count of its own kind of game marks the row; others go unmarked.
    template <class Record>
    void ShowStake(const Record& record, int seats);
    // `glows` draws the eye to the row once.
    void ShowRecommended(bool isRecommend, bool glows);

    UI_FIELD(Button, _buttonEnter);
    UI_FIELD(Label, _textGameType);
    UI_FIELD(Label, _textUserCount);

private:
    void OnClickEnter();

    UI_FIELD(Label, _textSB_BB);
    UI_FIELD(Label, _textStakeCaption);
    UI_FIELD(Label, _textBuyIn);
    UI_FIELDS(Node, _goIcon); // rake cap, ante, turbo: the order of their bits
    UI_FIELD(Node, _go2PlayerIcon);
    UI_FIELD(Node, _go3PlayerIcon);
    UI_FIELD(Node, _go6PlayerIcon);
    UI_FIELD(Node, _go9PlayerIcon);
    UI_FIELD(Node, _goRecommend);
    UI_FIELD(Node, _goGlow);
};

// Lobby/rows/TableRow.
class gridItem_TableList_TableItem final : public RingRow {
public:
    struct Options {
        bool isShowInfo = false; // its seat preview is open
        bool isRecommend = false;
        bool isFocused = false;     // the first recommended table of its list
        bool isRequestList = false; // the list is being scrolled to that one
        std::function<void(int32_t tableNo)> onClickTableInfoItem;
    };

    void UpdateInfo(const _s_table_view_data& table, Options options);

private:
    void Awake() override;
    void Join() const override;
    void ShowPreview(bool isShown);

    UI_FIELD(Label, _textTableName);
    UI_FIELD(Button, _buttonTableInfo);
    UI_FIELD(Node, _goPlayerInfo);

    _s_table_view_data _listitem;
    std::function<void(int32_t)> _onClickTableInfoItem;
    Weak<TableInfo_UserPanel> _preview; // made when it is first opened
};

// Lobby/rows/StakeTile: all the tables of one stake, of which the server picks one.
class gridItem_TableList_Group final : public RingRow {
public:
    void UpdateInfo(const _s_p_group_view_data& stake, bool isRecommend, bool isRequestList);

private:
    void Awake() override;
    void Join() const override;
    void ShowTableCount() const;

    UI_FIELD(Label, _textTableCount);

    _s_p_group_view_data _listitem;
};
