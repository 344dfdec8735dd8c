// The login server's club services: the player's clubs, creating, joining and leaving them, the administration of
// members, chips and rakeback, and unions. Scripted players belong to the fixture's clubs in every role; switches let
// them apply, join, leave and decide as a second player would.
#pragma once

#include "protocol/club/ClubMemberMessages.h"
#include "sandbox/club/ClubState.h"
#include "sandbox/club/GameCreation.h"

namespace sandbox {

class Clubs {
public:
    explicit Clubs(World& world);

    ClubState state;
    ClubRingGames ringGames;

    // Opens a ring game of the club without asking whether it is sound; answers its option number.
    int32_t OpenRingGame(Club& club, const _s_club_ringgame_option& game);
    // Sends each player who follows a club's game list that list as it stands now.
    void PushGameLists();

private:
    void InstallDirectory();
    void InstallAdministration();
    void InstallUnions();
    void InstallSwitches();
    void InstallMemberSwitches();
    void InstallGameCreation();
    void InstallBlindStructures();
    void InstallTournamentEdits();
    void InstallRakeback();
    void InstallRecords();
    void PushList(Link& link, const Club& club);

    struct CreditRecord {
        int64_t agent = 0;
        _s_club_agent_grantcredit row;
    };

    World& _world;
    std::map<int32_t, std::vector<CreditRecord>> credit; // by club, oldest first
    std::map<int64_t, int32_t> _gameListWatchers;        // by player: the club whose game list they follow
};

} // namespace sandbox
