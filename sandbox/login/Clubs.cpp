/*
 * Answers the club lobby's two requests at once: a list request gets its acknowledgement, a
 * balance request an answer echoing its club_no.
 */
#include "sandbox/login/Clubs.h"

#include "protocol/club/ClubChipMessages.h"
#include "protocol/club/ClubMessages.h"

namespace sandbox {

Clubs::Clubs(World& world) {
    world.router.Acknowledge<Link, P_Club_Lobby_List_REQ, P_Club_Lobby_List_RES>();
    world.router.On<Link, P_Club_Get_Balance_UserChip_REQ>([](Link& link, const auto& request) {
        link.Send(P_Club_Get_Balance_UserChip_RES{.club_no = request.club_no});
    });
}

} // namespace sandbox
