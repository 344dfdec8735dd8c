#pragma once

struct P_Server_Time_RES;

// Keeps DataManager::serverTimeGap. The round trip is not taken into account.
namespace ServerTime {

void Request();
void Apply(const P_Server_Time_RES& answer);

} // namespace ServerTime
