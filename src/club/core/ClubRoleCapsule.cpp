#include "club/core/ClubRoleCapsule.h"

#include "club/core/ClubManager.h"

#include <algorithm>
#include <iterator>

namespace {

struct RoleLook {
    const char* letter;
    const char* term;
    const char* color;
};

constexpr RoleLook kRoles[] = {
    {"S", "clubmember_master", ClubManager::MASTER_COLOR},
    {"M", "clubmember_manager", ClubManager::MANAGER_COLOR},
    {"A", "clubmember_agent", ClubManager::AGENT_COLOR},
};

} // namespace

void ShowClubRoleCapsule(const QString& roleLetter, Label& text, Node& capsule) {
    const auto role = std::ranges::find_if(kRoles, [&](const RoleLook& look) { return roleLetter == look.letter; });
    // A letter of no role shows none: a recycled row would otherwise keep the role of the member it showed before.
    capsule.SetActive(role != std::end(kRoles));
    if (role == std::end(kRoles))
        return;
    text.SetTerm(role->term);
    text.SetColor(role->color);
    capsule.Set("color", QString("#33") + QString(role->color).mid(1));
}
