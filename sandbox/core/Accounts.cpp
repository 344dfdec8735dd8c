/*
 * Looks accounts up by different keys, all through Find, which returns a pointer to the stored
 * account, or null when none matches.
 */
#include "sandbox/core/Accounts.h"

namespace sandbox {

Account* Accounts::Find(const std::function<bool(const Account&)>& matches) {
    const auto found = std::ranges::find_if(_accounts, matches);
    return found == _accounts.end() ? nullptr : &*found;
}

Account* Accounts::ByUserNo(int64_t userNo) {
    // 0 stands for no user and matches nobody.
    return Find([&](const Account& account) { return userNo != 0 && account.userNo == userNo; });
}

Account* Accounts::ByUserId(const QString& userId) {
    return Find([&](const Account& account) {
        // Case is ignored here, while ForSwitch compares exactly.
        return !userId.isEmpty() && account.userId.compare(userId, Qt::CaseInsensitive) == 0;
    });
}

Account* Accounts::ByTicket(const QString& ticket) {
    return Find([&](const Account& account) { return account.sessionTickets.contains(ticket); });
}

Account* Accounts::BySession(int64_t userNo, const QString& sessionKey) {
    Account* account = ByUserNo(userNo);
    // An account without a session key must not match an empty one.
    return account && !sessionKey.isEmpty() && account->sessionKey == sessionKey ? account : nullptr;
}

Account* Accounts::ForSwitch(const QString& user) {
    // A switch that names no user means the `latest` account.
    if (user.isEmpty())
        return latest;
    return Find([&](const Account& account) { return account.userId == user || account.nickname == user; });
}

} // namespace sandbox
