#pragma once

#include "protocol/club/ClubMemberMessages.h"

#include <QString>
#include <map>

// Every member that the list has loaded, in list order, as "user,1" for the agent's downline and "user,0" otherwise,
// joined by "|". A member without a mark counts as outside the downline.
QString DownlineSelection(const std::vector<_s_club_agent_downline_members>& rows,
                          const std::map<int64_t, bool>& inDownline);
