/*
 * Holds the rules for changing a club's role and chip balances: an unknown role letter or a
 * balance that is not newer changes nothing, and the role decides which home popup opens.
 */
#include "club/core/ClubInfo.h"

#include "club/core/ClubManager.h"
#include "framework/JQDebug.h"

void ClubInfo::SetMemberType(const QString& letter) {
    if (const ClubMemberType role = ClubManager::GetMemberType(letter); role != ClubMemberType::None)
        memberType = role;
}

PopupType ClubInfo::GetLobbyPopupType() const {
    switch (memberType) {
    case ClubMemberType::Master:
    case ClubMemberType::Manager: return PopupType::Club_Lobby_Master;
    case ClubMemberType::Agent: return PopupType::Club_Lobby_Agent;
    case ClubMemberType::Member: return PopupType::Club_Lobby_Member;
    default: return PopupType::Unknown;
    }
}

void ClubInfo::Balance::Set(const char* operation, int64_t newAmount, int32_t newSequence) {
    JQDebug::Log(operation, "Seq[{0}] / New Seq[{1}]", sequence, newSequence);
    // An equal number is dropped too: with 7 held, 6 and 7 are ignored and 8 is taken.
    if (newSequence <= sequence)
        return;
    amount = std::max<int64_t>(newAmount, 0);
    sequence = newSequence;
}
