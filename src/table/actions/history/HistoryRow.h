#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "table/actions/history/HandHistoryParser.h"

// A row of the hand history. The rows that derive from it are reached only through their templates in
// ui/Table/history.
class HistoryRow : public Behaviour {
public:
    // `position` is the row's place in the list.
    virtual void UpdateInfo(const HandHistoryParser& line, int position) = 0;

protected:
    // Each sets the text and its colour: by whose line it is, or by the amount's sign.
    static void ShowOwned(const Label& label, const QString& text, const HandHistoryParser& line);
    static void ShowMoney(const Label& label, const QString& amount);
};
