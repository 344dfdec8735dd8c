/*
 * Signs players in and ends their sessions. Register opens the game account that Login requires,
 * and both find the account through Authenticate. A session consists of the link's account and the
 * account's session key; Displace and Block end it by clearing the key, sending a notice and
 * dismissing the link. Other parts of the lobby take part through the loggedIn listeners, which
 * run after the welcome has been sent.
 */
#include "sandbox/login/Sessions.h"

#include "protocol/lobby/AccountMessages.h"
#include "sandbox/core/Fixtures.h"

namespace sandbox {
namespace {

using enum _e_lcs_err_t;

// The two answers that open a session name these fields alike.
template <class Answer>
Answer WithAccount(const Account& account) {
    Answer answer;
    answer.userNo = account.userNo;
    answer.nickname = account.nickname;
    answer.userGold = account.gold.Amount();
    answer.userTicketCnt = int32_t(account.tickets.Amount());
    answer.userjewel = account.jewels.Amount();
    answer.gold_seq = account.gold.Sequence();
    answer.ticket_seq = account.tickets.Sequence();
    answer.jewel_seq = account.jewels.Sequence();
    answer.level = account.level;
    answer.img_name = account.avatar;
    return answer;
}

// Blinds are kept in hundredths, so 5000 and 10000 give the stake text "50/100".
P_CONN_LockList HeldTable(const TableRow& table) {
    return {.si_no = _e_si_no(table.stake.game),
            .gs_no = table.serverNo,
            .tableNo = table.tableNo,
            .stake = QString("%1/%2").arg(table.stake.smallBlind / 100).arg(table.stake.bigBlind / 100)};
}

} // namespace

Sessions::Sessions(World& world) : _world(world), _fixture(world.Fixture("accounts.json")) {
    Router& router = world.router;
    router.On(this, &Sessions::Register, Access::Anyone);
    router.On(this, &Sessions::Login, Access::Anyone);
    router.Acknowledge<Link, P_Check_Version_REQ, P_Check_Version_RES>(Access::Anyone);
    router.Acknowledge<Link, P_CONN_Register_Before_REQ, P_CONN_Register_Before_RES>(Access::Anyone);
    router.Acknowledge<Link, P_App_BackGround_REQ, P_App_BackGround_RES>(Access::Anyone);
    router.Acknowledge<Link, P_App_Front_REQ, P_App_Front_RES>(Access::Anyone);
    router.On<Link, P_Server_Time_REQ>(
        [this](Link& link, const P_Server_Time_REQ& request) {
            link.Send(
                P_Server_Time_RES{.mcRelay_data = request.mcRelay_data, .serverTime = _world.scheduler.UnixSeconds()});
        },
        Access::Anyone);

    world.switches.Add("second-login [USER]", [this](const QStringList& words) {
        Account* account = _world.accounts.ForSwitch(words.value(0));
        return account && Displace(*account) ? Reply{} : Failure("that account is not logged in");
    });
    world.switches.Add("block DAYS|off [USER]", std::bind_front(&Sessions::Block, this));
}

// The ticket finds the account and the player id must then match it. An unknown ticket and a
// ticket of another player both give null.
Account* Sessions::Authenticate(const QString& playerId, const QString& ticket) {
    Account* account = _world.accounts.ByTicket(ticket);
    return account && account->playerId == playerId ? account : nullptr;
}

void Sessions::Register(Link& link, const P_CONN_Register_REQ& request) {
    Account* account = Authenticate(request.string_playfab_id, request.sessionTicket);
    // A userNo of 0 marks an account without a game account, so a second registration is refused
    // with a code of its own.
    if (!account || account->userNo != 0)
        return link.Send(P_CONN_Register_RES{.errCd = account ? register_join_id : register_fail_sarveth});

    OpenGameAccount(_world, *account, _fixture["newcomer"].toObject());
    QJsonObject settings = _fixture["settings"].toObject();
    // A language outside the enum's range is moved to the nearer end instead of failing the
    // registration.
    settings["language"] = std::clamp(int(request.language), int(_e_language::start), int(_e_language::max));
    account->settings = CompactJson(settings);

    auto answer = WithAccount<P_CONN_Register_RES>(*account);
    answer.uid = QString::number(account->userNo);
    link.Send(answer);
}

void Sessions::Login(Link& link, const P_CONN_Login_REQ& request) {
    Account* account = Authenticate(request.playfab_id, request.sessionTicket);
    if (!account)
        return link.Send(P_CONN_Login_RES{.errCd = login_fail_sarveth});
    if (account->userNo == 0)
        return link.Send(P_CONN_Login_RES{.errCd = account_not_in_db});
    // The optional is tested and not its number, so a block of 0 days refuses the login as well.
    if (account->blockedDays)
        return link.Send(Blocked(*account->blockedDays));
    if (link.account && link.account != account)
        return link.Send(P_CONN_Login_RES{.errCd = login_already_login});

    // A repeated login on the same link skips this, since Displace would find and dismiss that
    // very link. Displace also clears the session key, so it has to run before the new key is
    // made.
    if (!link.account)
        Displace(*account);
    link.account = account;
    account->sessionKey = "session-" + _world.random.Token();
    _world.accounts.latest = account;

    link.Send(Welcome(*account));
    link.Send(P_Setting_Data_INFO{.settingData = account->settings, .uid = QString::number(account->userNo)});
    link.Send(P_CONN_Login_INFO{.config = CompactJson(_fixture["loginConfig"])});
    // Listeners may rely on link.account, which is set by now.
    for (const auto& listener : _world.router.loggedIn)
        listener(link);
}

P_CONN_Login_RES Sessions::Welcome(const Account& account) const {
    auto answer = WithAccount<P_CONN_Login_RES>(account);
    answer.inbox_cnt = account.gifts;
    answer.loginSessionKey = account.sessionKey;
    answer.country_code = account.country;
    answer.gold_transfer_level = _fixture["goldTransferLevel"].toInt();
    for (const auto& [tableNo, table] : _world.tables.rows) {
        if (table.Seats(account.userNo))
            answer._lock_lists.push_back(HeldTable(table));
    }
    // The hook is optional and adds tables that are not among the rows searched above.
    if (_world.addHeldTables)
        _world.addHeldTables(account, answer._lock_lists);
    return answer;
}

// The end keeps the minute and drops the seconds: 3 days from 14:25:40 end at 14:25:00. With 0
// days the date stays empty.
P_CONN_Login_RES Sessions::Blocked(int days) const {
    const QString until = _world.scheduler.WallTime().addDays(days).toString("yyyy-MM-dd HH:mm:00");
    return {.errCd = blacklist, .block_time = days, .block_date = days ? until : QString()};
}

bool Sessions::Displace(Account& account) {
    Link* link = _world.LinkOf(account);
    if (!link)
        return false;
    // The notice has to be sent before the link is dismissed.
    account.sessionKey.clear();
    link->Send(P_Error_INFO{._errCd = login_multi_login});
    link->Dismiss();
    return true;
}

Reply Sessions::Block(const QStringList& words) {
    Account* account = _world.accounts.ForSwitch(words.value(1));
    const std::optional<int> days = ToCount(words[0]);
    if (!account || (!days && words[0] != "off"))
        return Failure("no such account, or no number of days");

    // "off" leaves the optional empty, which lifts the block. A number also ends a running session
    // below; without one, the block takes effect at the next login.
    account->blockedDays = days;
    if (Link* link = _world.LinkOf(*account); link && days) {
        account->sessionKey.clear();
        link->Send(P_SYS_Block_INFO{.bolck_day = *days});
        link->Dismiss();
    }
    return {};
}

} // namespace sandbox
