/*
 * ShowPopup stores the maximum before it passes on the first count, because UpdateUserCount closes
 * the popup once a count reaches the maximum, and the initial 0 would be reached by any first
 * count.
 */
#include "tournament/table/popups/TournamentStandByPopup.h"

#include "engine/services/Format.h"

REGISTER_BEHAVIOUR(TournamentStandByPopup);

bool TournamentStandByPopup::ShowPopup() {
    const JQVariant& bag = GetParam();
    if (!TablePopup::ShowPopup())
        return false;
    _gcKey = bag.Get<int64_t>("gcKey");
    _maxUserCount = bag.Get<int>("MaxUserCount_");
    NoUseOnAosBack();
    UpdateUserCount(bag.Get<int>("UserCount"));
    return true;
}

void TournamentStandByPopup::UpdateUserCount(int count) {
    if (count >= _maxUserCount)
        return ClosePopup();
    _textStartDate.SetText(Format("({0}/{1})", count, _maxUserCount));
}
