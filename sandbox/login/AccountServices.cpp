/*
 * Answers requests about an account's balances, settings, coupon, inbox and e-mail, and adds
 * switches that change the same data from outside. Most handlers work on `link.account` and send
 * their answer on the same link, while the web forms return JSON. The balance and inbox switches
 * also push a message if the account is logged in, because the client did not ask for that change;
 * the nickname switch only stores the name.
 */
#include "sandbox/login/AccountServices.h"

namespace sandbox {
namespace {

// Whole units, or for a currency kept in hundredths up to two decimals: "999999999.99".
std::optional<int64_t> ToHundredths(const QString& text, int64_t scale) {
    const QStringList parts = text.split('.');
    const auto digits = [](const QString& part) {
        return !part.isEmpty() && std::ranges::all_of(part, [](QChar c) { return c.isDigit(); });
    };
    // Signs are not digits, so negative amounts fail here, and "5." fails for its empty second
    // part. At scale 1 a decimal point is refused altogether.
    if (parts.size() > (scale == 100 ? 2 : 1) || !std::ranges::all_of(parts, digits) || parts.value(1).size() > 2)
        return std::nullopt;
    // ToCount() reads an int, so a whole part above 2147483647 is refused; the multiplication
    // below is done in 64 bits.
    const std::optional<int> whole = ToCount(parts[0]);
    if (!whole)
        return std::nullopt;
    // Padding on the right makes one decimal mean tenths: at scale 100, "12.5" gives 12 * 100 + 50
    // = 1250.
    return *whole * scale + (parts.size() == 2 ? parts[1].leftJustified(2, '0').toInt() : 0);
}

using enum _e_lcs_err_t;

// In the e-mail answers this code, elsewhere a success, means "no".
constexpr _e_lcs_err_t kEmailRefused = no_error_value_1;

// Fills in all four balances whichever currency was asked for, and hands the request's currency
// and club number back with them.
P_Get_Balance_RES Balances(const Account& account, const P_Get_Balance_REQ& request) {
    return P_Get_Balance_RES{.data = {.gold = account.gold.Amount(),
                                      .ticket_cnt = int32_t(account.tickets.Amount()),
                                      .jewel = account.jewels.Amount(),
                                      .gold_seq = account.gold.Sequence(),
                                      .ticket_cnt_seq = account.tickets.Sequence(),
                                      .jewel_seq = account.jewels.Sequence(),
                                      .reward_point = account.rewardPoints.Amount()},
                             .currency = _e_currency(request.currency),
                             .club_no = request.club_no};
}

void ChangeSettings(Link& link, const P_Setting_Change_REQ& request) {
    // The text must be a JSON object but is stored exactly as it came. A refused one leaves the
    // earlier settings in place.
    if (!QJsonDocument::fromJson(request.settingData.toUtf8()).isObject())
        return link.Send(P_Setting_Change_RES{.errCd = common_parse});
    link.account->settings = request.settingData;
    link.Send(P_Setting_Change_RES{.settingData = request.settingData});
}

void ConfirmAddress(Link& link, const P_Email_Confirm_REQ& request) {
    // Without the first test, an empty address would be confirmed for an account whose
    // verifiedEmail is empty.
    if (request.email.isEmpty() || request.email != link.account->verifiedEmail)
        return link.Send(P_Email_Confirm_RES{.errCd = kEmailRefused});
    link.account->linkedEmail = request.email;
    link.Send(P_Email_Confirm_RES{.email = request.email});
}

// There is one code, good once for each account, and it brings nothing.
void RedeemCoupon(Link& link, const P_SYS_Coupon_REQ& request) {
    P_SYS_Coupon_RES answer{.coupon_no = request.coupon_no};
    // The flag is touched only once the code is right, so a wrong code does not use up the coupon.
    // The first right one finds false and sets it; the next finds true.
    if (request.coupon_no != "WELCOME")
        answer.errCd = coupon_no_number;
    else if (std::exchange(link.account->usedCoupon, true))
        answer.errCd = coupon_use;
    link.Send(answer);
}

} // namespace

// The router and the switches keep `this` for some handlers, so the object must live as long as
// requests and switches can reach it.
AccountServices::AccountServices(World& world, WebServer& web) : _world(world) {
    Router& router = world.router;
    router.On<Link, P_Get_Balance_REQ>([&world](Link& link, const P_Get_Balance_REQ& request) {
        P_Get_Balance_RES answer = Balances(*link.account, request);
        // The hook is empty until something sets it, and a club number of 0 asks for no club's
        // chips.
        if (world.addClubBalances && request.club_no != 0)
            world.addClubBalances(*link.account, request.club_no, answer.data);
        link.Send(answer);
    });
    router.On<Link, P_Setting_Change_REQ>(ChangeSettings);
    router.On<Link, P_SYS_Coupon_REQ>(RedeemCoupon);
    router.On<Link, P_InBox_Cnt_REQ>([](Link& link, const auto&) {
        link.Send(P_InBox_Cnt_RES{.gift_cnt = link.account->gifts, .message_cnt = link.account->messages});
    });
    AddEmailRequests();

    web.OnForm("msg", 10, [](Account& account, const QJsonObject&) { return QJsonObject{{"new", account.chats}}; });
    web.OnForm("profile", 5, [](Account&, const QJsonObject&) { return QJsonObject(); }); // a contact message

    world.switches.Add("balance gold|jewels|tickets|points AMOUNT [USER]",
                       std::bind_front(&AccountServices::SetBalance, this));
    world.switches.Add("inbox GIFTS MESSAGES CHATS [USER]", std::bind_front(&AccountServices::SetInbox, this));
    world.switches.Add("nickname NAME [USER]", std::bind_front(&AccountServices::SetNickname, this));
}

void AccountServices::AddEmailRequests() {
    Router& router = _world.router;
    router.On(this, &AccountServices::CheckAddress);
    // Open to links without a login, so ResetPassword() has to find the account by the id in the
    // request and must not touch link.account.
    router.On(this, &AccountServices::ResetPassword, Access::Anyone);
    router.Acknowledge<Link, P_Email_Validation_REQ, P_Email_Validation_RES>();
    router.On<Link, P_Email_Confirm_REQ>(ConfirmAddress);
    router.On<Link, P_Email_Confirm_Check_REQ>(
        [](Link& link, const auto&) { link.Send(P_Email_Confirm_Check_RES{.email = link.account->linkedEmail}); });
    router.On<Link, P_Email_Unlinked_REQ>([](Link& link, const auto&) {
        link.account->linkedEmail.clear();
        link.Send(P_Email_Unlinked_RES());
    });
}

void AccountServices::CheckAddress(Link& link, const P_Email_Validation_Before_REQ& request) {
    const bool taken = _world.accounts.Find([&](const Account& other) {
        // The player's own linked address does not count as taken, and upper and lower case are
        // treated as equal.
        return &other != link.account && other.linkedEmail.compare(request.email, Qt::CaseInsensitive) == 0;
    });
    link.Send(P_Email_Validation_Before_RES{.errCd = taken ? kEmailRefused : no_error, .email = request.email});
}

void AccountServices::ResetPassword(Link& link, const P_Email_PW_Reset_REQ& request) {
    // Only reports: a success names the linked address, and the account itself stays unchanged.
    P_Email_PW_Reset_RES answer{.id = request.id};
    const Account* account = _world.accounts.ByUserId(request.id);
    if (!account)
        answer.errCd = sarveth_email_pw_reset_noaccount;
    else if (account->linkedEmail.isEmpty())
        answer.errCd = sarveth_email_pw_reset_noemail;
    else
        answer.email = account->linkedEmail;
    link.Send(answer);
}

Reply AccountServices::SetBalance(const QStringList& words) {
    struct Currency {
        _e_currency code;
        // A pointer to member, so that one path below can set any of the four balances.
        Balance Account::*balance;
        int64_t scale;
    };
    static const std::map<QString, Currency> currencies{
        {"gold", {_e_currency::gold, &Account::gold, 100}},
        {"jewels", {_e_currency::jewel, &Account::jewels, 1}},
        {"tickets", {_e_currency::ticket, &Account::tickets, 1}},
        {"points", {_e_currency::reword_point, &Account::rewardPoints, 100}}};
    Account* account = _world.accounts.ForSwitch(words.value(2));
    const auto currency = currencies.find(words[0]);
    // The scale comes from the currency, so an unknown one leaves the amount empty and fails in
    // the test below.
    const std::optional<int64_t> amount =
        currency == currencies.end() ? std::nullopt : ToHundredths(words[1], currency->second.scale);
    if (!account || !amount)
        return Failure("no such currency, amount or account");

    // Set through the ledger and not on the Balance directly, because the ledger is meant to see
    // every change that its audit covers.
    _world.ledger.Set(account->*currency->second.balance, *amount, "the balance switch");
    // The push names only the currency and not the amount. An account that is not logged in has
    // its balance set without one.
    if (Link* link = _world.LinkOf(*account))
        link->Send(P_Balance_Update_Event_INFO{.updateCurrencyList = {uint8_t(currency->second.code)}});
    return {};
}

// Seen from the next sign-in on.
Reply AccountServices::SetNickname(const QStringList& words) {
    Account* account = _world.accounts.ForSwitch(words.value(1));
    if (!account || words[0].isEmpty())
        return Failure("no such name or account");
    account->nickname = words[0];
    return {};
}

Reply AccountServices::SetInbox(const QStringList& words) {
    Account* account = _world.accounts.ForSwitch(words.value(3));
    // All three counts are read before anything is stored, so one bad count leaves the account as
    // it was.
    const auto gifts = ToCount(words[0]), messages = ToCount(words[1]), chats = ToCount(words[2]);
    if (!account || !gifts || !messages || !chats)
        return Failure("no such count or account");

    // Compared before the old count is overwritten: going from 2 to 3 chats announces a new one,
    // while staying at 3 or falling to 1 does not.
    const bool newChat = *chats > account->chats;
    account->gifts = *gifts;
    account->messages = *messages;
    account->chats = *chats;
    if (Link* link = _world.LinkOf(*account)) {
        link->Send(P_Gift_Reload_INFO());
        // The chat is shown as coming from the first persona; at(0) throws std::out_of_range if
        // the cast is empty.
        if (newChat)
            link->Send(
                P_Messenger_New_Chat_INFO{.from_usn = _world.tables.personas.at(0).userNo, .to_usn = account->userNo});
    }
    return {};
}

} // namespace sandbox
