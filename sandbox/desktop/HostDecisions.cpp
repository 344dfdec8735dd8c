/*
 * Adds one switch that sends a player the host's decision on a tournament registration. It only
 * sends the message: nothing in the handler changes the tournament or a balance.
 */
#include "sandbox/desktop/HostDecisions.h"

#include "protocol/tournament/TournamentEntryMessages.h"
#include "sandbox/core/Switches.h"
#include "sandbox/tournament/TournamentPlay.h"

namespace sandbox {

// The handler keeps references to `world` and `play` and nothing of this object, so those two must
// outlive every use of the switch.
HostDecisions::HostDecisions(World& world, TournamentPlay& play) {
    world.switches.Add(
        "host-decision TOURNAMENT TABLE DECISION [USER]", [&world, &play](const QStringList& words) -> Reply {
            static const std::map<QString, _e_apply> kDecisions = {
                {"approve", _e_apply::approve}, {"reject", _e_apply::reject}, {"cancel", _e_apply::calcel}};
            const auto decision = kDecisions.find(words[2]);
            Account* account = world.accounts.ForSwitch(words.value(3));
            if (decision == kDecisions.end() || !account)
                return Failure("the decision is approve, reject or cancel, for a known player");
            Link* link = world.LinkOf(*account);
            if (!link)
                return Failure("the player is not logged in");
            // A club's tournament names its club, whose chips the player has back after a refusal.
            const Tournament* tournament = play.Find(words[0].toInt());
            // Stays 0 if the tournament is not found or has no `money`; the message is sent all
            // the same.
            const int32_t clubNo = tournament && tournament->money ? tournament->money->clubNo : 0;
            link->Send(P_Tour_Apply_INFO{.type = decision->second,
                                         .tour_no = words[0].toInt(),
                                         .table_no = words[1].toInt(),
                                         .club_no = clubNo});
            return {};
        });
}

} // namespace sandbox
