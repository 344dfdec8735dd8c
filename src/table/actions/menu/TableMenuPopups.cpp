/*
 * Two popups share the base class's code; the second adds a coroutine that rewrites a time label
 * every tenth of a second until the table's record can no longer be found.
 */
#include "framework/text/TimeText.h"
#include "table/actions/menu/TableMenuPopupBase.h"
#include "table/core/records/TableInfoManager.h"

class TableMenuPopup final : public TableMenuPopupBase {};

// A club's ring game also shows how long it still runs.
class TableMenuWithTimerPopup final : public TableMenuPopupBase {
public:
    bool ShowPopup() override {
        if (!TableMenuPopupBase::ShowPopup())
            return false;
        StartRoutine(DoUpdateRemainTime());
        return true;
    }

private:
    Routine DoUpdateRemainTime() {
        while (auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey)) {
            _textRemainTime.SetText(table->clubGameExpireTime.isValid()
                                        ? GlobalFunction::GetTimeStringHour(table->GetClubGameRemainSeconds())
                                        : "--:--:--");
            // Lets go of the record before the wait, so the suspended coroutine does not hold it;
            // the loop looks it up again.
            table.reset();
            co_await Seconds(0.1);
        }
    }

    UI_FIELD(Label, _textRemainTime);
};

REGISTER_BEHAVIOUR(TableMenuPopup);
REGISTER_BEHAVIOUR(TableMenuWithTimerPopup);
