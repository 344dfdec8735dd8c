#pragma once

// The flights of a multi-day tournament, day by day with an arrow between days, opened from its details tab. Choosing
// a flight opens that flight's information in place of this one.

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "protocol/tournament/TournamentRecords.h"

#include <optional>

class JQVariant;

struct MttStructureitme {
    std::optional<_s_tour_struct> _data; // none for an arrow row
    bool _isArrow = false;
};

class MttStructure final : public Behaviour {
public:
    using OnMttStructClose = std::function<void()>;

    // Shows the view and asks for that structure's flights.
    void UpdateInfo(int32_t structNo);
    void ClosePopup() { SetActive(false); }

    // For tests: the rows as they are listed.
    const std::vector<MttStructureitme>& Rows() const { return _listData; }
    static std::vector<MttStructureitme> Arrange(const std::vector<_s_tour_struct>& flights);

private:
    void Awake() override;
    void OnDisable() override;
    void slot_OnList(const JQVariant& bag);
    Node OnGetItemByIndex(int index);

    UI_FIELD(ListView, _list);
    UI_FIELD(Button, _buttonClose);

    std::vector<MttStructureitme> _listData;
    int32_t _tournamentIndex = -1;
    int32_t _clubNumber = 0;
    int32_t _structNo = 0;
};

// One flight: its day, name, start and buy-in or prize. The flight on show has no button.
class Item_MultiDayTourny final : public Behaviour {
public:
    void UpdateInfo(const _s_tour_struct& flight, bool selected, MttStructure::OnMttStructClose close);

private:
    void Awake() override;
    void OnClickTourny();

    UI_FIELD(Label, _textDay);
    UI_FIELD(Node, _goFinalIcon);
    UI_FIELD(Label, _textTitle);
    UI_FIELD(Label, _textStartTime);
    UI_FIELD(Label, _textAmount);
    UI_FIELD(Button, _buttonGo);

    int32_t _tourNo = 0;
    MttStructure::OnMttStructClose _close;
};
