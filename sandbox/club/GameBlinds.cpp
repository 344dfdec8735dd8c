// The blind structures that club tournaments play: a standard and a turbo schedule with breaks, the same for every
// game kind. A break is a row of its own after the level it follows.

#include "protocol/tournament/TournamentInfoMessages.h"
#include "sandbox/club/Clubs.h"

namespace sandbox {
namespace {

constexpr int kLevels = 20;
constexpr int kBreakEvery = 6; // levels
constexpr int kStandardSeconds = 300;
constexpr int kTurboSeconds = 180;
constexpr int kBreakSeconds = 300;
// Big blinds in whole chips; the small blind is half, the ante from level 5 a tenth.
constexpr int32_t kBigBlinds[kLevels] = {20,  30,  40,  60,   80,   100,  150,  200,  300,  400,
                                         500, 600, 800, 1000, 1200, 1600, 2000, 3000, 4000, 5000};

std::vector<_s_blind> Schedule(_e_bliend_up_speed speed) {
    std::vector<_s_blind> levels;
    const int seconds = speed == _e_bliend_up_speed::turbo ? kTurboSeconds : kStandardSeconds;
    for (int i = 0; i < kLevels; ++i) {
        const int32_t big = kBigBlinds[i];
        levels.push_back({.dp_index = int32_t(levels.size()),
                          .level = i + 1,
                          .sb = big / 2,
                          .bb = big,
                          .ante = i >= 4 ? big / 10 : 0,
                          .interval = seconds});
        if ((i + 1) % kBreakEvery == 0)
            levels.push_back(
                {.dp_index = int32_t(levels.size()), .level = i + 1, .interval = kBreakSeconds, .break_time = true});
    }
    return levels;
}

} // namespace

void Clubs::InstallBlindStructures() {
    _world.router.On<Link, P_MTT_Blind_Structure_REQ>([](Link& link, const P_MTT_Blind_Structure_REQ& request) {
        P_MTT_Blind_Structure_RES answer{.game_speed = request.game_speed, .si_no = request.si_no};
        if (request.game_speed == _e_bliend_up_speed::normal || request.game_speed == _e_bliend_up_speed::turbo)
            answer.listdata = Schedule(request.game_speed);
        else
            answer.errCd = _e_lcs_err_t::common_unknown;
        link.Send(answer);
    });
}

} // namespace sandbox
