// Switches for the club's money that a second host would change: the rate at which jewels buy club chips.

#include "sandbox/club/Clubs.h"

namespace sandbox {

void Clubs::InstallRakeback() {
    _world.switches.Add("club-rate CLUB RATE", [this](const QStringList& words) {
        Club* club = state.Find(words[0].toInt());
        bool isNumber = false;
        const int rate = words[1].toInt(&isNumber);
        if (!club || !isNumber || rate < 0)
            return Failure("no such club or rate");
        club->exchangeRate = rate;
        return Reply{};
    });
}

} // namespace sandbox
