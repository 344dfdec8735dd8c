#pragma once

#include "club/admin/records/TradeRecords.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Widgets.h"

// One row of a trade record list. With details shown (to hosts and agents) it expands to the single movements that
// it sums up, which it asks for the first time it opens after being bound to its record.
class gridItem_ClubTradeRecord final : public Behaviour {
public:
    void Set(const ClubTradeRecordInfo& record, bool showDetail);

private:
    void Awake() override;
    void OnClickExpandButton();
    void OnExpandChanged();
    void ShowScrollBar();
    Routine DoGetDataDetail(ClubTradeRecordInfo record, uint64_t binding);
    Node OnFillItem(int index);

    UI_FIELD(Node, _goNormalState);
    UI_FIELD(Node, _goSearchState);
    UI_FIELD(Node, _goSelectLine);
    UI_FIELD(Label, _textDate);
    UI_FIELD(Label, _textNickname);
    UI_FIELD(Label, _textTradeType);
    UI_FIELD(Label, _textTradeCount);
    UI_FIELD(Label, _textTradeValue);
    UI_FIELD(Label, _textSearchNickname);
    UI_FIELD(Label, _textSearchTradeCount);
    UI_FIELD(Label, _textSearchTradeType);
    UI_FIELD(Node, _goExpandContent);
    UI_FIELD(Node, _goExpandImage);
    UI_FIELD(Node, _goShrinkImage);
    UI_FIELD(ListView, _scroll);

    ClubTradeRecordInfo _recordInfo;
    std::vector<ClubTradeRecordInfoDetail> _listTradeRecordInfoDetail;
    bool _showDetail = false;
    bool _isExpand = false;
    bool _isLoaded = false;
    uint64_t _binding = 0;
    double _orgHeight = 0;
    double _detailHeight = 0; // the height of one detail row
    RoutineHandle _load;
};

// One single movement of an expanded row: the member, or under a search the date, with its kind and amount.
class gridItem_ClubTradeRecordDetail final : public Behaviour {
public:
    void Set(int position, const ClubTradeRecordInfoDetail& detail);

private:
    UI_FIELD(Label, _textDateOrNickname);
    UI_FIELD(Label, _textTradeType);
    UI_FIELD(Label, _textTradeValue);
    UI_FIELD(Node, _imageBackground);
};
