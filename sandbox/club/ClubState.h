// The clubs of the sandbox: who belongs to which in what role, their chips, applicants, notices and unions. Every
// answer reads and writes this one state and checks the asker's rights in it, so what one screen changes the next
// one shows. Club chips are hundredths; they only move between the club's pool, the members and the agents' credit,
// except for the commission of a send-out, which the club pays to the house and is counted apart.
#pragma once

#include "protocol/club/ClubMessages.h"
#include "sandbox/core/World.h"

#include <QChar>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace sandbox {

enum class Role : char { Master = 'S', Manager = 'M', Agent = 'A', Member = 'R' };

struct ClubMember {
    Persona who;
    Role role = Role::Member;
    Balance chips;      // the member's own club chips
    Balance agentChips; // the credit that an agent sends out from
    int64_t agent = 0;  // the user number of the member's agent, 0 for none
    int32_t rakebackPercent = 0;
    int32_t agentRakebackPercent = 0;
    QString memo;         // the hosts' note
    int64_t fee = 0;      // rake paid, hundredths
    int64_t winnings = 0; // hundredths
    int64_t rakebackOwed = 0;
    int64_t rakebackPaid = 0;
    int32_t hands = 0;
    int64_t lastLogin = 0; // Unix seconds
};

struct ClubApplicant {
    Persona who;
    QString memo;
};

struct ClubNotice {
    int32_t number = 0;
    int32_t type = 0; // 0 a host's notice, else a system notification's number
    QString title;
    QString body;
    QString from;
    QString s1, s2, s3;
    int64_t time = 0;
    std::set<int64_t> readBy;
    std::set<int64_t> deletedBy;
    std::set<Role> audience{Role::Master, Role::Manager, Role::Agent, Role::Member};
};

// One movement of chips by a host or an agent: a send-out, a claim-back or a rakeback payment, to one member or many.
struct ClubTrade {
    struct Entry {
        int64_t userNo = 0;
        QString nickname;
        int64_t amount = 0; // hundredths
    };
    enum Kind : int32_t { SendOut = 10404, ClaimBack = 10406, Rakeback = 10410 };

    int32_t number = 0;
    Kind kind = SendOut;
    bool isAgent = false; // an agent moved the chips, or was paid
    int64_t by = 0;       // who moved them
    QString byNickname;
    int64_t time = 0; // Unix seconds
    std::vector<Entry> entries;

    int64_t Total() const;
};

struct Club {
    int32_t number = 0;
    QString id;
    QString name;
    QString country;
    QString notice;
    QString image1;
    QString image2;
    bool applyToJoin = true;
    int32_t nameChanges = 0;
    Balance pool;
    int64_t commissionPaid = 0; // what send-outs cost the club beyond the chips sent
    int64_t chipsBought = 0;    // what jewels brought into the pool
    int32_t commission = 0;     // percent a send-out adds
    int32_t basicRakeback = 0;
    int32_t minRakeback = 0;
    int32_t maxRakeback = 80;
    int32_t exchangeRate = 5; // club chips for a jewel
    int32_t unionNumber = 0;
    int32_t gamesPlayed = 0;
    int64_t rakeCollected = 0;
    int32_t handsPlayed = 0;
    int32_t openGames = 0;
    std::deque<ClubMember> members;
    std::vector<ClubMember> leavers; // who left while rakeback was owed to them; they hold no chips
    std::vector<ClubTrade> trades;   // oldest first
    std::vector<ClubApplicant> applicants;
    std::vector<ClubNotice> notices;
    std::set<int64_t> blocked;

    ClubMember* Member(int64_t userNo);
    const ClubMember* Member(int64_t userNo) const;
    const ClubMember* Master() const;
    // Every chip of the club: its pool, its members' chips and credit.
    int64_t ChipsInPlay() const;
    void RecordTrade(ClubTrade::Kind kind, bool isAgent, const ClubMember& by, int64_t time,
                     std::vector<ClubTrade::Entry> entries);
};

struct Union {
    int32_t number = 0;
    QString id;
    QString name;
    int32_t masterClub = 0;
    std::vector<int32_t> clubs;      // the master club first
    std::vector<int32_t> applicants; // clubs that asked to join
    std::set<int32_t> mayCreateTables;
};

class ClubState {
public:
    explicit ClubState(World& world) : world(world) {}

    void Load(const QJsonObject& fixture);

    Club* Find(int32_t number);
    Club* FindByNameOrId(const QString& text);
    Union* FindUnion(int32_t number);
    Union* FindUnionById(const QString& id);
    // The clubs that the account belongs to, in the order it joined them.
    std::vector<Club*> ClubsOf(int64_t userNo);
    // A persona of the fixtures, or of an account, by nickname or user id.
    std::optional<Persona> PersonaNamed(const QString& name) const;

    Club& Create(const Persona& master);
    void AddMember(Club& club, const Persona& who, Role role);
    void RemoveMember(Club& club, int64_t userNo);
    // A new union whose master club this is; its id is U and 7000 more than its number.
    Union& CreateUnion(Club& master, const QString& name);
    std::vector<_s_club_lobby_data> ListFor(int64_t userNo);
    // Sends the account its club list again, if it is logged in.
    void PushList(int64_t userNo);
    // A system notification for the members of a club.
    void Notify(Club& club, int32_t type, const QString& s1 = {}, const QString& s2 = {}, const QString& s3 = {});

    World& world;
    std::deque<Club> clubs;
    std::deque<Union> unions;
    std::vector<Persona> players; // the scripted members
    int64_t createCost = 300;     // jewels for each club after the first
    int32_t nextClub = 100;
    int32_t nextUnion = 1;
    int32_t nextNotice = 1;
};

} // namespace sandbox
