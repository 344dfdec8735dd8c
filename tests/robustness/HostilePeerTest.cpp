// A server that sends every message the client acts on, well-formed but extreme and in no order, while the real dealer
// deals on and the player fidgets. VELTRANE_LOG=1 shows each message before the client gets it.

#include "boot/views/SceneManager.h"
#include "engine/Probe.h"
#include "framework/PopupManager.h"
#include "net/Channels.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/Catalogue.h"
#include "protocol/Inspector.h"
#include "sandbox/core/World.h"
#include "sandbox/login/Connection.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTableController.h"
#include "tests/robustness/HostileFields.h"
#include "tests/robustness/Robustness.h"

namespace {

constexpr int kLobby = 0;
// Not a table number: a ring game that the player hosts in a club.
constexpr int kClubRing = -1;
// A tournament whose table waits for its start, a sit-and-go that plays, and the first tournament that a club makes.
constexpr int kTournament = 7015;
constexpr int kSitAndGo = 8001;
constexpr int kClubTournament = 95001;

// A game that the player creates in the club, and how it is started once the player is at its table.
struct ClubGame {
    const char* tab; // of the create-game popup, or null for the one that it opens on
    const char* form;
    const char* name;
    const char* start;
    const char* details = ""; // what the form needs besides the name
};

constexpr ClubGame kClubHoldem{nullptr, "_holdemOmahaTab", "Night Owls", R"(sandbox table-hold last
                                                                           until _buttonStart
                                                                           tap _buttonStart
                                                                           gone _buttonStart
                                                                           sandbox club-sit last Okapi 3 100)"};
constexpr ClubGame kClubOpenFace{"_tabOpenFace", "_openFaceTab", "Pineapple Nights", R"(sandbox table-hold last
                                          until _goOfcAnchor/_goTableInfo/_buttonStart
                                          tap _goOfcAnchor/_goTableInfo/_buttonStart
                                          gone _goOfcAnchor/_goTableInfo/_buttonStart
                                          sandbox club-sit last Okapi 1 100)"};

// Registered and entered as any tournament is, once the club has made it.
constexpr ClubGame kClubTourney{"_tabTournament", "_tournamentTab", "Sunday Cup", "",
                                R"(type _tournamentTab/_inputBuyIn 100
                                                                                     key Return
                                                                                     wheel _tournamentTab/_scrollRect -30
                                                                                     tap _tournamentTab/_buttonStartTime
                                                                                     until _wheelDay
                                                                                     tap _buttonConfirm
                                                                                     gone _wheelDay)"};

struct Place {
    const char* name;
    int table;
    const ClubGame* club = nullptr;
};

bool IsAtTournament(int table) {
    return table > 7000;
}

bool IsSitAndGo(int table) {
    return table > 8000 && table < kClubTournament;
}

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

bool IsTunnelled(uint32_t id) {
    return FindChannel(id >> 16)->tunnelled;
}

class HostilePeer : public Robustness, public testing::WithParamInterface<Place> {
protected:
    void SetUp() override {
        Robustness::SetUp();
        // What the client makes of nonsense may well be nonsense to the sandbox.
        driver.Allow("sandbox: *");
        // A forged session key is one of the few texts that every other forged field has too.
        driver.Allow("a secret is in the log*");
        World().traffic.sent = [this](MessageView message, bool) {
            if (!_sending)
                _forger.Remember(message);
        };
        TakePlace();
    }

    void TearDown() override {
        World().traffic.sent = nullptr;
        Robustness::TearDown();
    }

    sandbox::World& World() { return driver.Sandbox().GetWorld(); }

    sandbox::Connection* Link() {
        const std::vector<sandbox::Link*> links = World().LoggedInLinks();
        return links.empty() ? nullptr : static_cast<sandbox::Connection*>(links.back());
    }

    bool IsInPlace() {
        if (!Link() || SceneManager::Instance().GetCurrentSceneType() == E_SCENE_TYPE::Intro)
            return false;
        return GetParam().table == kLobby || (!Link()->Tunnels().empty() && ViewOf<GameTable>(_slot));
    }

    void TakePlace() {
        PopupManager::Instance().CloseAllPopup();
        const int table = GetParam().table;
        if (table == kLobby) {
            ReachLobby();
            TapIfReachable(random.Percent(70) ? "_tabTables" : "_tabHome");
            driver.Wait(0.5);
            return;
        }
        if (GetParam().club || IsAtTournament(table))
            return TakeHostedPlace(table);
        _slot = SitAfresh(table, "1:5000000:Ann 2:3000000:Bob");
        driver.Switch({"table-deal", QString::number(table)});
        driver.Wait(random.Between(2, 6));
    }

    // Back at the table if the client kept it. Else the link is cut, so that the server holds no tunnel that the
    // client has let go of, and the player enters again: the tournament asks once its start moves, and the club's
    // game, made at the first visit, is tapped in the club's list.
    void TakeHostedPlace(int table) {
        // The slot of the table's view, or 0.
        const auto openView = [table] {
            TableInfoManager& tables = TableInfoManager::Instance();
            const std::shared_ptr<TableInfo> open = IsAtTournament(table)
                                                        ? tables.GetTableInfoByGCKey(tables.GetGCKeyByTourNumber(table))
                                                        : tables.GetTableInfo();
            return open && ViewOf<GameTable>(int(open->gcKey)) ? int(open->gcKey) : 0;
        };
        const bool first = !_visited;
        _visited = true;
        if (!first && !(openView() && Link() && !Link()->Tunnels().empty())) {
            // A closed club game keeps its view for its result, with no link behind it.
            if (const int slot = openView(); slot && GameTableController::Current())
                GameTableController::Current()->RemoveTable(slot);
            if (Link())
                driver.Switch({"drop"});
        }
        ReachLobby();
        if (!openView()) {
            driver.Run("until Veltrane_Lobby\n wait 1\n gone _loadingPopup");
            if (GetParam().club && IsAtTournament(table)) {
                if (first)
                    CreateClubGame();
                EnterTournament(table, first);
            } else if (IsAtTournament(table)) {
                EnterTournament(table, first);
            } else {
                EnterClubGame(first);
            }
            driver.Until([&] { return openView() != 0; }, "the table's view");
        }
        _slot = openView();
        if (IsSitAndGo(table) && first) {
            // Filled by the house, started, and then held between hands, so that the player is never knocked out.
            driver.Run(R"(sandbox tour-start 8001 1
                          wait 3
                          sandbox tour-state 8001 phase playing
                          sandbox table-hold last)");
        }
        // Started, with a member seated, so that the table has a game going.
        if (GetParam().club && first)
            driver.Run(GetParam().club->start);
        driver.Wait(1);
    }

    void EnterTournament(int number, bool first) {
        if (IsSitAndGo(number)) {
            // A sit-and-go is entered from its row, which leads to its table whether it has started or not.
            if (first)
                driver.Switch({"tour-register", QString::number(number)});
            driver.Run(R"(tap _tabTables
                          tap item_gametype_3
                          tap item_ScrollPage_SNG/_btnRegistering[0])");
            return;
        }
        if (first)
            driver.Switch({"tour-register", QString::number(number)});
        driver.Switch({"tour-start", QString::number(number), "3600"});
        driver.Until(
            [&] { return driver.Sees("_buttonEnter") || TableInfoManager::Instance().GetGCKeyByTourNumber(number); },
            "the prompt to enter", 20);
        TapIfReachable("_buttonEnter");
    }

    // The club's newest unread notice, which what the client was sent may have left there, shows on entering.
    void OpenClub() {
        driver.Run(R"(tap _tabClubs
                      until ClubPage/_scroll/"Harbour Club"
                      gone _loadingPopup
                      tap ClubPage/_scroll/"Harbour Club"
                      until popup_instantiate_fullscreen_ClubMaster
                      gone _loadingPopup
                      wait 0.5)");
        if (TapIfReachable("popup_instantiate_layer_Club_Notice/_buttonClose"))
            driver.Gone("popup_instantiate_layer_Club_Notice");
    }

    // Made from the club's home, and left there.
    void CreateClubGame() {
        const ClubGame& game = *GetParam().club;
        OpenClub();
        driver.Run("tap _buttonCreateGame\n until popup_instantiate_fullscreen_Club_CreateGame\n gone _loadingPopup");
        if (game.tab)
            driver.Run(QString("tap %1\n gone _loadingPopup").arg(game.tab));
        driver.Run(QString("until %1/_tableName\n type %1/_tableName %2").arg(game.form, game.name));
        driver.Run(game.details);
        driver.Run(QString(R"(tap %1/_buttonStart
                              gone popup_instantiate_fullscreen_Club_CreateGame
                              until popup_instantiate_fullscreen_ClubMaster/"%2")")
                       .arg(game.form, game.name));
        PopupManager::Instance().CloseAllPopup();
        ReachLobby();
    }

    void EnterClubGame(bool first) {
        if (first)
            CreateClubGame();
        OpenClub();
        driver.Run("tap popup_instantiate_fullscreen_ClubMaster/ClubGameRow/_buttonEnter");
    }

    std::vector<uint32_t> DispatchedIds() const {
        std::vector<uint32_t> ids;
        for (const auto& [id, row] : NetworkManager::Instance().PacketProcess().Rows())
            if (GetParam().table != kLobby || !IsTunnelled(id))
                ids.push_back(id);
        return ids;
    }

    void Send(uint32_t id) {
        const AnyMessage forged = _forger.Forge(id, Link()->account->userNo);
        if (qEnvironmentVariableIsSet("VELTRANE_LOG"))
            std::fprintf(stderr, "hostile: %s %s\n", forged.name, Inspector::FieldsToJson(forged.message).constData());
        _sending = true;
        if (IsTunnelled(id))
            Link()->Tunnels().front()->Send(forged.message);
        else
            Link()->Send(forged.message);
        _sending = false;
    }

    // Long enough, now and then, for the effects that a message has queued to play.
    void LetItSinkIn() {
        driver.Wait(random.Percent(4) ? 3 : 0.05);
        if (random.Percent(15))
            Fidget();
        if (random.Percent(2))
            Probe::Draw();
        if (random.Percent(10))
            PopupManager::Instance().CloseAllPopup();
    }

private:
    Forger _forger{random};
    bool _sending = false;
    int _slot = 0;
    bool _visited = false;
};

TEST_P(HostilePeer, CannotBringTheClientDown) {
    std::vector<uint32_t> ids = DispatchedIds();
    const int rounds = IsLong() ? 20 : 2;
    int returns = 0;
    for (int round = 0; round < rounds; ++round) {
        random.Shuffle(ids);
        for (const uint32_t id : ids) {
            // Many a message rightly ends the session or closes the table.
            for (; !IsInPlace(); ++returns)
                TakePlace();
            Send(id);
            LetItSinkIn();
        }
    }

    EXPECT_EQ(driver.Log().filter("Read data Error"), QStringList()) << "these never reached their command";

    // With an honest server again, all is well.
    driver.Wait(10);
    TakePlace();
    EXPECT_TRUE(IsInPlace());
    std::printf("%zu kinds of message, %d times each; thrown out %d times\n", ids.size(), rounds, returns);
}

INSTANTIATE_TEST_SUITE_P(At, HostilePeer,
                         testing::Values(Place{"Lobby", kLobby}, Place{"Holdem", 704}, Place{"Omaha", 2404},
                                         Place{"OpenFace", 3303}, Place{"ClubRing", kClubRing, &kClubHoldem},
                                         Place{"ClubOpenFace", kClubRing, &kClubOpenFace},
                                         Place{"Tournament", kTournament}, Place{"SitAndGo", kSitAndGo},
                                         Place{"ClubTournament", kClubTournament, &kClubTourney}),
                         [](const auto& info) { return info.param.name; });

} // namespace
