/*
 * Fills the rows of the club's member and applicant lists and turns taps on them into server
 * requests or tick callbacks. Set puts a member row into its plain state, so SetTicked and
 * SetChips have to come after it. From then on the presence of a tick callback decides whether a
 * tap turns the box or asks for the profile. The free functions turn an index of the sort box into
 * the server's sort key and the text shown.
 */
#include "club/admin/members/ClubMemberRow.h"

#include "boot/tables/Countries.h"
#include "club/core/ClubManager.h"
#include "club/core/ClubRoleCapsule.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TimeText.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubMemberMessages.h"
#include "protocol/ids/lcs_club.h"

REGISTER_BEHAVIOUR(gridItem_ClubMember);
REGISTER_BEHAVIOUR(gridItem_ClubApplicants);

namespace {

// Indexed by the sort box, so the order has to match ClubMemberMeasure: index 3 is "acc" here and
// Winnings there.
constexpr const char* kOrderFields[] = {"fee", "rb", "rbs", "acc", "round", "login"};

} // namespace

QString ClubMemberOrderField(int measureIndex) {
    // An index outside the table, such as -1, sorts by "fee".
    return measureIndex >= 0 && measureIndex < std::ssize(kOrderFields) ? kOrderFields[measureIndex] : kOrderFields[0];
}

QString ClubMemberMeasureText(int measureIndex, int64_t value, int64_t date) {
    switch (static_cast<ClubMemberMeasure>(measureIndex)) {
    case ClubMemberMeasure::Fee:
    case ClubMemberMeasure::RakebackSent:
    case ClubMemberMeasure::Winnings: return GlobalFunction::DisplayClubChipText(value);
    case ClubMemberMeasure::RakebackPercent: return QString::number(value) + '%';
    case ClubMemberMeasure::HandsPlayed: return GlobalFunction::GroupDigits(value);
    case ClubMemberMeasure::LastLogin:
        // Each instant with the zone offset in force at that instant: 1970's offset with an hour added in summer is
        // an hour or more off wherever the zone's rules have changed since.
        return GlobalFunction::ToLocalTime(date).toString("yyyy-MM-dd HH:mm");
    }
    return {};
}

QString ClubFlagSprite(const QString& countryCode) {
    // The sprite is named by the lower-case code. An unknown country gives an empty name, on which
    // the member row hides its flag.
    return Countries::IndexOf(countryCode) < 0 ? QString() : countryCode.toLower();
}

void gridItem_ClubMember::Awake() {
    _toggleCheck.OnChanged(this, [this](bool ticked) { Tick(ticked); });
    Root().As<Button>().OnClick(this, [this] {
        UIUtil::PlayClick();
        // A callback means the row is in a choice of members, where a tap turns the box and asks
        // for no profile.
        if (_onTick) {
            _toggleCheck.SetOn(!_toggleCheck.IsOn());
            // Called directly so that the change is reported whether or not SetOn raises the box's
            // own event. If it does, Tick ignores the second call.
            Tick(_toggleCheck.IsOn());
        } else if (_showProfile)
            NetworkManager::Instance().lcs_club_P_Club_Profile_REQ(_clubNumber, _userNumber);
    });
}

void gridItem_ClubMember::Set(int32_t clubNumber, const Shown& member, int measureIndex, bool showProfile) {
    _clubNumber = clubNumber;
    _userNumber = member.userNumber;
    _showProfile = showProfile;
    // Drops the callback of an earlier SetTicked; otherwise a row filled again would go on ticking
    // instead of opening the profile.
    _onTick = nullptr;
    Root().Set("highlighted", false);
    _toggleCheck.SetActive(false);
    _textChips.SetActive(false);
    _playerPortrait->SetAvatar(member.image);
    _textNickname.SetText(member.nickname);
    _textUID.SetText(QString("(UID: %1)").arg(member.uid));
    const QString flag = ClubFlagSprite(member.countryCode);
    _imageNationalFlag.SetSprite(flag);
    _imageNationalFlag.SetActive(!flag.isEmpty());

    ShowClubRoleCapsule(member.roleLetter, _textMemberType, _imageMemberType);
    _textFilteredInfomation.SetText(ClubMemberMeasureText(measureIndex, member.orderValue, member.orderDate));
}

void gridItem_ClubMember::SetTicked(bool ticked, OnTick onTick) {
    _onTick = std::move(onTick);
    // Set before the box is turned, so that a change event raised by SetOn finds the state already
    // equal and does not report the list's own setting as a tap.
    _ticked = ticked;
    _toggleCheck.SetOn(ticked);
    Root().Set("highlighted", ticked);
    _toggleCheck.SetActive(true);
}

void gridItem_ClubMember::SetChips(int64_t hundredths) {
    _textChips.SetText(GlobalFunction::DisplayClubChipText(hundredths));
    _textChips.SetActive(true);
}

// Said once for each change, whether the box or the row was tapped.
void gridItem_ClubMember::Tick(bool ticked) {
    // A repeated state stops here: after a row tap has reported true, a second true from the box
    // does nothing.
    if (_onTick && _ticked != ticked) {
        // Recorded before the callback runs, so a call that comes back into Tick with the same
        // state ends at the check above.
        _ticked = ticked;
        Root().Set("highlighted", ticked);
        _onTick(_userNumber, ticked);
    }
}

void gridItem_ClubApplicants::Awake() {
    // A tap on the row itself only clicks; the two buttons decide.
    Root().As<Button>().OnClick(this, &UIUtil::PlayClick);
    _buttonAccept.OnClick(this, [this] { Decide(lcs_club::Club_Applicants_Approve_REQ); });
    _buttonRefuse.OnClick(this, [this] { Decide(lcs_club::Club_Applicants_Reject_REQ); });
}

void gridItem_ClubApplicants::Set(int32_t clubNumber, const _s_club_applicants& applicant) {
    _clubNumber = clubNumber;
    // Kept for Decide, which sends this number with the club's to say whose application is meant.
    _userNumber = applicant.user_no;
    _playerPortrait->SetAvatar(applicant.img);
    _textNickname.SetText(applicant.name);
    _textUID.SetText(QString("(UID: %1)").arg(applicant.uid));
    _textApply.SetText(applicant.message);
}

// The answer asks for the applicants again, which redraws the list.
void gridItem_ClubApplicants::Decide(uint32_t message) const {
    UIUtil::PlayClick();
    NetworkManager::Instance().lcs_club_P_Club_ApplicantsApproveOrReject_REQ(_clubNumber, _userNumber, message);
}
