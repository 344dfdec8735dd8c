#include "club/list/ClubListRow.h"

#include "boot/DataConstants.h"
#include "club/core/ClubManager.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "net/NetworkManager.h"
#include "table/core/seats/ColorText.h"

REGISTER_BEHAVIOUR(griditem_ClubList);

namespace {

constexpr double kTapGuardSeconds = 2;

// Each role that hosts has an icon of its own, in the role's colour.
struct RoleMark {
    ClubMemberType role;
    const char* icon;
    const char* color;
};

constexpr RoleMark kRoleMarks[] = {
    {ClubMemberType::Master, "workspace_premium", ClubManager::MASTER_COLOR},
    {ClubMemberType::Manager, "manage_accounts", ClubManager::MANAGER_COLOR},
    {ClubMemberType::Agent, "support_agent", ClubManager::AGENT_COLOR},
};

} // namespace

void griditem_ClubList::Awake() {
    Root().As<Button>().OnClick(this, &griditem_ClubList::OnClick);
}

void griditem_ClubList::Set(const ClubInfo& club) {
    _clubNumber = club.number;
    _textName.SetText(club.name);
    _textMemberCount.SetText(GlobalFunction::GroupDigits(club.memberCount));
    _textTableCount.SetText(QString::number(club.tableCount));

    // A member wears no mark; a role the list does not know leaves the mark as it was.
    if (club.memberType == ClubMemberType::Member) {
        _memberClassMark.SetActive(false);
    } else if (const auto* mark = std::ranges::find(kRoleMarks, club.memberType, &RoleMark::role);
               mark != std::end(kRoleMarks)) {
        _memberClassMark.SetIcon(mark->icon);
        _memberClassMark.SetColor(mark->color);
        _memberClassMark.SetActive(true);
    }

    const bool inUnion = club.unionNumber != 0;
    _goUnionState.SetActive(inUnion);
    _goClubState.SetActive(!inUnion);
    // The name's outline tells a union club from a club on its own.
    _textName.Set("styleColor", ColorText(inUnion ? DataConstants::UNION_COLOR : DataConstants::CLUB_COLOR));
    ClubManager::Instance().SetClubMark(club.image1, club.number, _clubMark, _imageClubCustomMark);
    Root().SetActive(true);
}

void griditem_ClubList::OnClick() {
    if (_isTapped || _clubNumber < 0)
        return;
    _isTapped = true;
    After(kTapGuardSeconds, [this] { _isTapped = false; });
    UIUtil::PlayClick();
    NetworkManager::Instance().lcs_club_P_Club_Main_View_REQ(_clubNumber);
}
