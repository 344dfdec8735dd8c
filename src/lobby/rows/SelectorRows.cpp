/*
 * Fills two kinds of selectable row and passes a tap on, with the row's values, to the callback of
 * the screen that owns the list.
 */
#include "lobby/rows/SelectorRows.h"

#include "club/core/ClubManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"

REGISTER_BEHAVIOUR(gridItem_Info_Table);
REGISTER_BEHAVIOUR(gridItem_TableList_clubSelectItem);

void gridItem_Info_Table::Set(int32_t players, int32_t tableNumber, int32_t minStack, int32_t maxStack,
                              OnClickTable onClick) {
    _textNo.SetText(QString::number(tableNumber));
    _textUserCount.SetText(QString::number(players));
    _textMin.SetText(GlobalFunction::GroupDigits(minStack));
    _textMax.SetText(GlobalFunction::GroupDigits(maxStack));
    // Captures by value, because the handler runs long after these arguments are gone.
    Root().As<Button>().OnClick(this, [=] {
        UIUtil::PlayClick();
        if (onClick)
            onClick(tableNumber, minStack, maxStack, players);
    });
}

void gridItem_TableList_clubSelectItem::UpdateInfo(const ClubInfo& club, OnClickSelectClub onClick) {
    Root().Set("inUnion", club.unionNumber != 0);
    _textClubName.SetText(club.name);
    _textTableCount.SetText(QString::number(club.tableCount));
    Root().As<Button>().OnClick(this, [onClick, number = club.number, name = club.name] {
        UIUtil::PlayClick();
        if (!onClick)
            return;
        // Set before the callback, so that the owner already finds the new club current. A row
        // without a callback leaves the current club alone.
        ClubManager::Instance().myClubNumber = number;
        onClick(number, name);
    });
    SetActive(true);
}
