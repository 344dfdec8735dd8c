/*
 * Sends the local UTC time with the server-time request and, from the copy in the answer, works
 * out how many seconds the server's clock is ahead.
 */
#include "boot/startup/ServerTime.h"

#include "boot/DataManager.h"
#include "engine/Clock.h"
#include "net/NetworkManager.h"
#include "protocol/lobby/LoginMessages.h"

namespace {

// The request counts in ticks of 100 ns since 0001-01-01.
constexpr int64_t kTicksPerMs = 10'000;
constexpr int64_t kUnixEpochMs = 62'135'596'800'000;

} // namespace

void ServerTime::Request() {
    NetworkManager::Instance().lcs_P_Server_Time_REQ((kUnixEpochMs + Clock::UtcNow().toMSecsSinceEpoch()) *
                                                     kTicksPerMs);
}

void ServerTime::Apply(const P_Server_Time_RES& answer) {
    const int64_t sentMs = answer.mcRelay_data / kTicksPerMs - kUnixEpochMs;
    // Sent at 1000000 ms with a server time of 1005, the gap is 1005 - 1000 = 5.
    DataManager::serverTimeGap = static_cast<double>(answer.serverTime) - static_cast<double>(sentMs) / 1000;
}
