// What the sandbox's areas share. It opens no socket and reads no file by itself, so a test can make a bare one.
#pragma once

#include "protocol/lobby/LobbyRecords.h"
#include "sandbox/core/Accounts.h"
#include "sandbox/core/Ledger.h"
#include "sandbox/core/Random.h"
#include "sandbox/core/Router.h"
#include "sandbox/core/Scheduler.h"
#include "sandbox/core/Switches.h"
#include "sandbox/core/Tables.h"
#include "sandbox/core/Traffic.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace sandbox {

// A hand that a table's dealer has finished: who was dealt in, and what it won or lost them in hundredths.
struct PlayedHand {
    int tableNo = 0;
    int64_t number = 0;
    struct Player {
        Persona who;
        int64_t result = 0;
    };
    std::vector<Player> players;
};

// The event number of the rake race in the schedule and on its board.
inline constexpr int kRakeRaceEvent = 7;

struct World {
    explicit World(const Options& chosen = {});
    ~World();

    // Makes an area, `Area(World&, ...)`, that lives as long as the world. Its constructor registers its handlers.
    template <class Area, class... Arguments>
    Area& Install(Arguments&&... arguments) {
        const auto area = std::make_shared<Area>(*this, std::forward<Arguments>(arguments)...);
        _areas.push_back(area);
        _named[typeid(Area)] = area.get();
        return *area;
    }
    // The installed area of that class, or null; for tests.
    template <class Area>
    Area* Find() const {
        const auto found = _named.find(typeid(Area));
        return found == _named.end() ? nullptr : static_cast<Area*>(found->second);
    }

    // Records something that a correct client would not have caused. It fails a journey.
    void Fault(const QString& text);
    // Reads a JSON file of the fixtures folder; throws std::runtime_error if it cannot.
    QJsonObject Fixture(const QString& name) const;
    QString FixturePath(const QString& name) const;

    // The link on which the account is logged in, or null.
    Link* LinkOf(const Account& account) const;
    std::vector<Link*> LoggedInLinks() const;
    // Tells a logged-in account that these balances changed on the server, where no answer of its own says so: the
    // client then asks for each.
    void TellChanged(const Account& account, std::initializer_list<_e_currency> currencies) const;

    const Options options;
    Scheduler scheduler;
    Random random; // Fork() it for anything that a journey's outcome depends on
    Accounts accounts;
    Ledger ledger; // every change of a balance, and the audit of them all
    Tables tables;
    Router router;
    Switches switches;
    Traffic traffic{switches};
    std::vector<Link*> links;
    // Adds a club's chips to a balance answer that names the club; the clubs set it.
    std::function<void(const Account&, int32_t clubNo, _s_balance&)> addClubBalances;
    // Adds the tables at which a tournament has seated the account to the login's list of held tables, which otherwise
    // has only the lobby's; the tournaments set it.
    std::function<void(const Account&, std::vector<P_CONN_LockList>&)> addHeldTables;
    // Told of every finished hand, at every table.
    std::vector<std::function<void(const PlayedHand&)>> handsPlayed;
    // What comes by itself, so that each area can be seen without a switch: the daily bonus at a day's first sign-in,
    // and house players who sit down at a club game that the player hosts. The switch `quiet` ends both.
    bool lively = true;
    // The rake race at the public tables: `running`, `ended` (the board's period is over), `later` (it has not begun)
    // or `off`.
    QString rakeRace = "running";
    // The race's period, in UTC: from three days ago to four days ahead. The schedule announces it, and the board
    // shows it while the race runs.
    struct Period {
        QDateTime start, end;
    };
    Period RakeRacePeriod() const;
    QStringList faults;

private:
    std::vector<std::shared_ptr<void>> _areas;
    std::map<std::type_index, void*> _named;
};

} // namespace sandbox
