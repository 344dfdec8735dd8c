#pragma once

// The fixed rows of the insurance popup. Filling a row shows it.

#include "engine/Widgets.h"
#include "protocol/table/GameFeatureMessages.h"
#include "table/core/cards/CardSlots.h"

class SeatInfo;
class TableInfo;

// An out, which is insured while it is ticked. A tap emits stringSignal_AII_CheckCard.
class gridItem_AII_OutsInfo final : public Behaviour {
public:
    void UpdateInfo(uint16_t cardValue, bool isNoCheck);
    bool GetCardCheck() const { return _isCheck; }
    uint16_t GetCardIndex() const { return _cardValue; }

private:
    void Awake() override;
    void OnClickCard();
    void ShowCheck() const;

    UI_FIELD(Node, _imageCheck);
    UI_FIELD(CardBase, _imageCard);
    UI_FIELD(Node, _goDim);

    bool _isCheck = true;
    uint16_t _cardValue = 0;
    bool _isNoCheck = false; // it cannot be unticked
};

class gridItem_AII_PotInfo final : public Behaviour {
public:
    void UpdateInfo(uint8_t potIdx, int64_t potChip, const TableInfo& tableInfo) const;
    void SelectPot(bool show) const { _imageSelectPot.SetActive(show); }

private:
    UI_FIELD(Label, _textPot);
    UI_FIELD(Label, _textPotChip);
    UI_FIELD(Node, _imageSelectPot);
};

// A player in the pot. The row stays hidden for an empty seat.
class gridItem_AII_UserInfo final : public Behaviour {
public:
    void UpdateInfo(const P_AII_Propose_CMD::InsuranceData::OtherData& userinfo, const TableInfo& tableInfo) const;
    void UpdateMyInfo(uint16_t winProb10k, const TableInfo& tableInfo) const;

private:
    void ShowSeat(const SeatInfo* seat) const;

    UI_FIELD(Label, _textUserNick);
    UI_FIELD(Label, _textUserWinProb);
    UI_FIELDS(CardBase, _imageHoleCard);
};
