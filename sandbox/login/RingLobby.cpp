/*
 * Serves the ring game lobby: lists of tables and stakes, the preview of one table, and the
 * addresses of game servers. The three views are feeds: a start request is answered first, then
 * its maker rebuilds the push from _world.tables at every look until the matching end request or
 * the loss of the link. FindServers and FindQuickSeat issue the addresses that the link must hold
 * before it can open a tunnel.
 */
#include "sandbox/login/RingLobby.h"

#include "net/zq_network/LinkMessages.h"
#include "sandbox/core/Fixtures.h"

namespace sandbox {
namespace {

constexpr int kGameServerPort = 8000;

// An address reserved for documentation: it only names a tunnel, and nobody dials it.
QString IssueAddress(Link& link, int serverNo) {
    const QString ip = QString("192.0.2.%1").arg(serverNo);
    // Connection::OpenTunnel turns down an address that is not in this set, so one must be issued
    // here before the client can use it.
    link.issuedAddresses.insert(make_key(ip, kGameServerPort).value());
    return ip;
}

int32_t Icons(const Stake& stake) {
    using enum _e_filter_ringgame_table_icon_type;
    // Flags are combined: a turbo stake with an ante carries both ante and speed_turbo.
    return (stake.ante ? int(ante) : 0) | (stake.speed == Speed::Turbo ? int(speed_turbo) : 0) |
           (stake.speed == Speed::Hyper ? int(speed_hyper_turbo) : 0);
}

int SizeBit(const Stake& stake) {
    // The filter has two sizes per kind of game, and a stake falls into the nearest that holds it:
    // 6 seats count as 6 and 7 as 9, while in OpenFace 2 seats count as 2 and more as 3.
    if (stake.game == Game::OpenFace) {
        using enum _e_filter_player_OFC;
        return int(stake.seats > 2 ? _e_max_member_3 : _e_max_member_2);
    }
    using enum _e_filter_player_NLH_PLO;
    return int(stake.seats > 6 ? _e_max_member_9 : _e_max_member_6);
}

int OpenFaceBit(const Stake& stake) {
    using enum _e_filter_OFC_gametype;
    // Every variant but Progressive counts as pineapple, so this is meaningful for OpenFace stakes
    // only.
    return int(stake.variant == Variant::Progressive ? _e_gametype_progressive : _e_gametype_pineapple);
}

bool Shows(const P_RingGame_Table_Info_Start_REQ& filter, const TableRow& table) {
    using enum _e_filter_hide;
    // True if the filter has either this kind's bit or the one for hiding all.
    const auto hides = [&](_e_filter_hide kind) { return filter.filter_hide & (int(kind) | int(_e_all_check)); };
    if ((table.IsFull() && hides(_e_full_table_check)) || (table.occupants.empty() && hides(_e_empty_table_check)))
        return false;
    const Stake& stake = table.stake;
    // The game must match exactly, while size is a bit test: a filter with no size bits shows
    // nothing. The variant bits are looked at for OpenFace alone.
    return _e_si_no(stake.game) == filter.si_no && filter.filter_player & SizeBit(stake) &&
           (stake.game != Game::OpenFace || filter.filter_ofc & OpenFaceBit(stake));
}

_s_table_view_data TableView(const TableRow& table) {
    const Stake& stake = table.stake;
    return {.table_no = table.tableNo,
            .gs_no = table.serverNo,
            .game_option = _e_game_option(stake.variant),
            .si_no = _e_si_no(stake.game),
            .table_name = table.name,
            .cur_user_cnt = uint8_t(table.occupants.size()),
            .max_user_cnt = uint8_t(stake.seats),
            .icon = Icons(stake),
            .min_buyin = stake.minBuyIn,
            .sb = stake.smallBlind,
            .bb = stake.bigBlind};
}

_s_p_group_view_data StakeView(const Tables& tables, const Stake& stake) {
    _s_p_group_view_data view{.game_option_No = stake.optionNo,
                              .si_no = _e_si_no(stake.game),
                              .game_option = _e_game_option(stake.variant),
                              .min_buyin = stake.minBuyIn,
                              .sb = stake.smallBlind,
                              .bb = stake.bigBlind,
                              .icon = Icons(stake),
                              .max_seat = stake.seats};
    // Totals are counted afresh from the tables. Two tables of this stake with 3 and 5 occupants
    // give a user count of 8 and a table count of 2.
    for (const auto& [tableNo, table] : tables.rows) {
        if (table.stake.optionNo == stake.optionNo) {
            view.group_user_cnt += int32_t(table.occupants.size());
            ++view.group_table_cnt;
        }
    }
    return view;
}

P_RingGame_Recommend_Config_INFO Recommendations(const Tables& tables) {
    P_RingGame_Recommend_Config_INFO config;
    for (const Game game : {Game::Holdem, Game::Omaha, Game::OpenFace}) {
        // Each game gets an entry, even one with no recommended stakes. The reference holds only
        // until the next emplace_back, which may move the entries.
        auto& entry = config.recoDataList.emplace_back();
        entry.si_no = _e_si_no(game);
        for (const Stake& stake : tables.stakes) {
            // A recommendedBelow of zero keeps a stake out of the recommendations.
            if (stake.game == game && stake.recommendedBelow) {
                entry.sectionDataList.push_back({stake.recommendedBelow, stake.optionNo, stake.minBuyIn,
                                                 int32_t(stake.smallBlind), int32_t(stake.bigBlind)});
            }
        }
    }
    return config;
}

} // namespace

RingLobby::RingLobby(World& world, Feeds& feeds) : _world(world), _feeds(feeds) {
    Router& router = world.router;
    router.On(this, &RingLobby::StartTableList);
    router.On(this, &RingLobby::StartStakeList);
    router.On(this, &RingLobby::StartPreview);
    router.On(this, &RingLobby::FindServers);
    router.On(this, &RingLobby::FindQuickSeat);
    // The first type must be the push that the matching Start method makes, because its id is half
    // of the feed's key.
    feeds.EndOn<P_RingGame_Table_Change_INFO, P_RingGame_Table_Info_End_REQ, P_RingGame_Table_Info_End_RES>();
    feeds.EndOn<P_RingGame_Group_Change_INFO, P_RingGame_Group_Info_End_REQ, P_RingGame_Group_Info_End_RES>();
    feeds.EndOn<P_RingGame_Table_detail_Change_INFO, P_RingGame_Table_detail_Info_End_REQ,
                P_RingGame_Table_detail_Info_End_RES>();
    router.loggedIn.push_back([this](Link& link) { link.Send(Recommendations(_world.tables)); });
    world.switches.Add("occupy TABLE COUNT", std::bind_front(&RingLobby::Occupy, this));
}

void RingLobby::StartTableList(Link& link, const P_RingGame_Table_Info_Start_REQ& request) {
    // Sent ahead of the feed, which pushes at once: the client gets the answer before the first
    // rows.
    link.Send(P_RingGame_Table_Info_Start_RES{.s_idx = request.s_idx, .e_idx = request.e_idx, .si_no = request.si_no});
    // Only the window's rows are made: a list of thousands of tables is asked for again at every few rows scrolled.
    _feeds.Start(link, [this, request] {
        // Pointers into the table rows, good for this one look; the next look collects them again.
        std::vector<const TableRow*> shown;
        for (const auto& [tableNo, table] : _world.tables.rows) {
            if (Shows(request, table))
                shown.push_back(&table);
        }
        // Tells whether the filter lets any table through, not whether the window has rows: a
        // window past the end is empty while this stays false.
        P_RingGame_Table_Change_INFO push{.is_view_none = shown.empty()};
        std::vector<const TableRow*> window;
        // With 25 tables shown, a request for 10 to 30 gets rows 10 to 24 and a total_cnt of 25.
        FillWindow(push, window, request.s_idx, request.e_idx, shown);
        for (const TableRow* table : window)
            push.add_list.push_back(TableView(*table));
        return push;
    });
}

void RingLobby::StartStakeList(Link& link, const P_RingGame_Group_Info_Start_REQ& request) {
    link.Send(P_RingGame_Group_Info_Start_RES{.s_idx = request.s_idx, .e_idx = request.e_idx, .si_no = request.si_no});
    _feeds.Start(link, [this, request] {
        std::vector<_s_p_group_view_data> rows;
        for (const Stake& stake : _world.tables.stakes) {
            // Only the game is filtered here. The rows are built for all its stakes, each with a
            // pass over the tables, and then cut to the window.
            if (_e_si_no(stake.game) == request.si_no)
                rows.push_back(StakeView(_world.tables, stake));
        }
        P_RingGame_Group_Change_INFO push;
        FillWindow(push, push.add_list, request.s_idx, request.e_idx, rows);
        return push;
    });
}

void RingLobby::StartPreview(Link& link, const P_RingGame_Table_detail_Info_Start_REQ& request) {
    const TableRow* table = _world.tables.Find(request.table_no);
    link.Send(P_RingGame_Table_detail_Info_Start_RES{.errorCode = table ? _e_lcs_err_t::no_error
                                                                        : _e_lcs_err_t::ring_game_detail_view_error,
                                                     .table_no = request.table_no});
    // An unknown table gets the error and starts no feed, and a preview that is already running
    // goes on.
    if (!table)
        return;
    // The feed keeps this pointer between looks, so the row must stay in place for as long as the
    // preview runs. Previewing another table replaces the feed, as the push id is the same.
    _feeds.Start(link, [table] {
        P_RingGame_Table_detail_Change_INFO push{.table_no = table->tableNo};
        for (const Occupant& occupant : table->occupants)
            push.list.push_back({occupant.seat, occupant.who.nickname, occupant.who.country, occupant.chips});
        return push;
    });
}

void RingLobby::FindServers(Link& link, const P_GS_Info_REQ& request) {
    P_GS_Info_RES answer;
    for (const auto& [serverNo, slot] : request.reqDataList) {
        // One unknown server sets the error for the whole answer, but the others still get their
        // addresses. If 1 and 0 are asked for, 1 comes back with an address and 0 with an empty
        // one.
        const bool known = serverNo >= 1 && serverNo <= Tables::kGameServers;
        if (!known)
            answer.errorCode = _e_lcs_err_t::no_such_game_server;
        answer.gsInfoList.push_back({serverNo, slot, known ? IssueAddress(link, serverNo) : "", kGameServerPort});
    }
    link.Send(answer);
}

void RingLobby::FindQuickSeat(Link& link, const P_RingGame_GS_Info_REQ& request) {
    P_RingGame_GS_Info_RES answer{.gameOptinNo = request.gameOptinNo, .relay_client_key = request.relay_client_key};
    const TableRow* table = _world.tables.PickForStake(request.gameOptinNo, link.account->userNo);
    // The stake number alone is not enough: the table's game must also be the one the client asked
    // for, or it gets the same error as when no table is found.
    if (table && _e_si_no(table->stake.game) == request.si_no) {
        answer.ip = IssueAddress(link, table->serverNo);
        answer.port = kGameServerPort;
    } else {
        answer.errCd = _e_lcs_err_t::group_view_no_gs;
    }
    link.Send(answer);
}

Reply RingLobby::Occupy(const QStringList& words) {
    // A word that is not a number becomes 0 here and is then looked up like any table number.
    const TableRow* table = _world.tables.Find(words[0].toInt());
    const std::optional<int> count = ToCount(words[1]);
    // A count equal to the number of seats is allowed and fills the table.
    if (!table || !count || *count > table->stake.seats)
        return Failure("no such table, or not that many seats");
    const auto isPlayer = [this](const Occupant& occupant) { return _world.accounts.ByUserNo(occupant.who.userNo); };
    // SetOccupants replaces the whole list, so a table where an account holder sits is refused;
    // the player would vanish from it.
    if (std::ranges::any_of(table->occupants, isPlayer))
        return Failure("a player sits at that table");
    _world.tables.SetOccupants(table->tableNo, DrawOpponents(_world, *table, *count));
    // Shows the change to watching clients now; the next look could be up to a second away.
    _feeds.Refresh();
    return {};
}

} // namespace sandbox
