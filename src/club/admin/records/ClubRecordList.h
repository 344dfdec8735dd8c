#pragma once

// The one list of a club's chip movements, in three places: the members' trade records, the chip counter's trade
// tab and the rakeback records. A period, a kind with its sort direction and a nickname search choose what it asks
// the club web service for, 40 rows at a time.

#include "club/admin/common/PeriodPicker.h"
#include "club/admin/records/TradeRecords.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Widgets.h"
#include "framework/lists/PagedList.h"
#include "framework/widgets/ComboBox.h"

class ClubRecordList final : public Behaviour {
public:
    struct Host {
        bool readsAgentMark = false;
        // The trade records of a member's home keep the direction that their template gives the kinds.
        bool newestFirst = true;
        // The trade records of a member's home have no button that cancels a search.
        bool cancelsSearch = true;
        // The chip counter's record tab starts over each time it is shown: its search emptied, and its first page
        // asked a moment later. The popups keep what the field holds.
        bool isCounterTab = false;
    };

    ClubRecordList();

    // Starts over: today, page 1, the newest first where the host asks it. The kind filter stays, and so do the
    // period toggles: whichever is on stays on over today's rows.
    void Start(int32_t clubNumber, Host host);

private:
    void Awake() override;
    // Page 1 with what the controls show now. A new period empties the list at once; a search or a kind chosen
    // keeps the rows shown until their replacement comes, and keeps them when it does not.
    void Reload(bool inPlace);
    void OnPeriod(const ChosenPeriod& period);
    void AskToday();
    Routine DoGetDataList(PageAsk ask, TradeRecordAsk asked, int32_t order);
    Node OnGetItemByIndex(int index);
    void UpdateScroll();

    UI_FIELD(PeriodPicker, _period);
    UI_FIELD(InputField, _inputSearch);
    UI_FIELD(Button, _buttonSearch);
    UI_FIELD(Button, _goSearchCancelButton);
    UI_FIELD(ComboBox, _comboBoxFilter);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoData);

    int32_t _clubNumber = 0;
    bool _readsAgentMark = false;
    bool _cancelsSearch = true;
    bool _showDetail = false;
    TradeType _tradeType = TradeType::All;
    TradeRecordAsk _asking;
    PagedList<ClubTradeRecordInfo> _listTradeRecordInfo;
    RoutineHandle _load;
};
