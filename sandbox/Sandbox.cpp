/*
 * Builds the sandbox by creating one World and installing the web server, the login server and
 * then each area into it. Areas work together through references handed to their constructors, so
 * the order of installation is also the order of dependence. The public methods are thin: they
 * pass on to the scheduler, the switch table or the web server. Commands reach an area through the
 * switch that it added to the world while it was being constructed.
 */
#include "sandbox/Sandbox.h"

#include "sandbox/account/Inbox.h"
#include "sandbox/account/Messages.h"
#include "sandbox/account/PlayerRecords.h"
#include "sandbox/account/ProfileAccount.h"
#include "sandbox/account/SocialLists.h"
#include "sandbox/account/Transfers.h"
#include "sandbox/club/AdminStats.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/club/Hosting.h"
#include "sandbox/club/Notices.h"
#include "sandbox/core/Fixtures.h"
#include "sandbox/desktop/HostDecisions.h"
#include "sandbox/login/AccountServices.h"
#include "sandbox/login/LoginServer.h"
#include "sandbox/login/RingLobby.h"
#include "sandbox/login/Sessions.h"
#include "sandbox/login/TournamentLobby.h"
#include "sandbox/shop/DailyBonus.h"
#include "sandbox/shop/Shop.h"
#include "sandbox/table/Dealer.h"
#include "sandbox/tournament/InfoStreams.h"
#include "sandbox/tournament/Leaderboard.h"
#include "sandbox/tournament/LiveEvents.h"
#include "sandbox/tournament/SitAndGoInfo.h"
#include "sandbox/tournament/Tickets.h"
#include "sandbox/tournament/TournamentPlay.h"
#include "sandbox/web/Configuration.h"
#include "sandbox/web/Profiles.h"
#include "sandbox/web/WebShop.h"

namespace sandbox {

// Held on the heap by the Sandbox and not moved, which the switches rely on: their handlers keep
// this object's address.
struct Sandbox::Parts {
    explicit Parts(const Options& options)
        : world(options), web(world.Install<WebServer>()), login(world.Install<LoginServer>()) {
        // Accounts must be loaded before the areas are installed, because an area may use them in
        // its constructor: Inbox fills the box of the first account there.
        LoadAccounts(world);
        LoadTables(world);
        InstallAreas();
        world.switches.Add("down [web|login]", std::bind_front(&Parts::SetDown, this, true));
        world.switches.Add("up [web|login]", std::bind_front(&Parts::SetDown, this, false));
        world.switches.Add("quiet", std::bind_front(&Parts::SetQuiet, this));
        world.switches.Add("audit", [this](const QStringList&) {
            // Audit() describes what does not balance, so an empty text means success.
            const QString failure = world.ledger.Audit();
            return failure.isEmpty() ? Reply{} : Failure("the ledger does not balance:\n" + failure);
        });
    }

    // Nothing comes by itself any more: no daily bonus at a day's first sign-in (one that a switch set still waits), no
    // rake race, an empty inbox for the demo account and no house players at the player's club games.
    Reply SetQuiet(const QStringList&) {
        world.lively = false;
        // The first loaded account is the demo account, the same one that Inbox welcomes.
        const QString demo = world.accounts.All().empty() ? QString() : world.accounts.All().front().userId;
        // Run as ordinary switches, so this class needs no access to the areas that own them. The
        // first failure ends the run, and what was already turned off by then stays off.
        for (const QStringList& words : {QStringList{"rakerace", "off"}, QStringList{"inbox-empty", demo}})
            if (const Reply reply = world.switches.Run(words); !reply.ok)
                return reply;
        return {};
    }

    // The one list of areas.
    void InstallAreas() {
        // An area that others take by reference is kept in a local variable and must be installed
        // above them.
        PlayerRecords& players = world.Install<PlayerRecords>();
        // Before the content, whose user pictures are fixtures: uploaded ones are served here.
        world.Install<ProfileAccount>(web, players);
        Content& content = world.Install<Content>(web);
        Backend& backend = world.Install<Backend>(web);
        world.Install<Shop>(web); // it answers the reward shop, whose items sell out
        world.Install<Configuration>(web, login.Port());
        world.Install<WebShop>(web, backend, content);

        Feeds& feeds = world.Install<Feeds>();
        world.Install<Sessions>();
        world.Install<AccountServices>(web);
        Profiles& profiles = world.Install<Profiles>(web, players);
        world.Install<SocialLists>(web, profiles, players);
        Transfers& transfers = world.Install<Transfers>(web, profiles);
        world.Install<DailyBonus>(transfers);
        Messages& messages = world.Install<Messages>(web, profiles);
        // This callback is what links the two areas, so that Transfers need not know Messages. It
        // adds the chat entry for a transfer and moves no gold.
        transfers.transferred.push_back([&messages](const TransferRecord& transfer) {
            messages.AddTransfer(transfer.from, transfer.to, transfer.gold, transfer.message);
        });
        Inbox& inbox = world.Install<Inbox>(web);
        TournamentLobby& tournaments = world.Install<TournamentLobby>(feeds);
        Tickets& tickets = world.Install<Tickets>(feeds, tournaments);
        world.Install<LiveEvents>(web, feeds, tournaments);
        world.Install<Leaderboard>(web);
        world.Install<RingLobby>(feeds);
        Clubs& clubs = world.Install<Clubs>();
        // The club service reads inbox notices through this bound call, so a notice read there is
        // marked as read in the one inbox.
        world.Install<ClubNoticeBoard>(web, clubs.state, std::bind_front(&Inbox::ReadNotice, &inbox));
        ClubStatistics& statistics = world.Install<ClubStatistics>(web, clubs);
        world.Install<UnionEarnings>(web, clubs, statistics);
        world.Install<ClubExports>(web, clubs);
        Dealer& dealer = world.Install<Dealer>();
        TournamentPlay& play = world.Install<TournamentPlay>(tournaments, dealer, tickets);
        world.Install<ClubHosting>(clubs, dealer, play);
        world.Install<InfoStreams>(feeds, tournaments, play);
        world.Install<SitAndGoInfo>(feeds, play);
        world.Install<HostDecisions>(play);
    }

    // Without a word both servers change, with "web" or "login" just that one. An unknown name is
    // refused before either is touched.
    Reply SetDown(bool down, const QStringList& words) {
        const QString which = words.value(0);
        if (!which.isEmpty() && which != "web" && which != "login")
            return Failure("no service " + which);
        if (which != "login")
            web.SetDown(down);
        if (which != "web")
            login.SetDown(down);
        return {};
    }

    // Must stay the first member: members are initialised in the order of their declaration, and
    // the two references below come from Install() on this world.
    World world;
    WebServer& web;
    LoginServer& login;
};

Sandbox::Sandbox(const Options& options) : _parts(std::make_unique<Parts>(options)) {}

// Defined here because the header only declares Parts, and unique_ptr needs the complete type to
// delete it.
Sandbox::~Sandbox() = default;

QUrl Sandbox::BaseUrl() const {
    return _parts->web.BaseUrl();
}

// Work set for later waits for this call, such as the reply that Messages schedules two seconds
// ahead.
void Sandbox::Advance(std::chrono::milliseconds elapsed) {
    _parts->world.scheduler.Advance(elapsed);
}

// The first word names the switch. Its handler gets the words after it, so for {"notices", "3"}
// the count is words[0].
Reply Sandbox::Command(const QStringList& words) {
    return _parts->world.switches.Run(words);
}

// Returned by value, so a list taken earlier does not grow with later faults.
QStringList Sandbox::Faults() const {
    return _parts->world.faults;
}

int Sandbox::HeldWebRequests() const {
    return _parts->web.HeldRequests();
}

QStringList Sandbox::WebCalls() const {
    return _parts->web.RouteNames();
}

// The reference is good for as long as this Sandbox lives.
World& Sandbox::GetWorld() {
    return _parts->world;
}

} // namespace sandbox
