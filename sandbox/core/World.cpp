/*
 * Sets up the state that the areas share and gives them helpers for faults, fixtures and logged-in
 * links. The constructor connects the ledger to Fault() and to a census of the accounts' balances;
 * the helpers then work on `links`, where a link without an account counts as not logged in.
 */
#include "sandbox/core/World.h"

#include "protocol/lobby/AccountMessages.h"

#include <QCoreApplication>
#include <QFile>

namespace sandbox {

World::World(const Options& chosen) : options(chosen), scheduler(chosen.startTime), random(chosen.seed) {
    ledger.fault = [this](const QString& text) { Fault(text); };
    ledger.Counts([this](Census& census) {
        // Each kind of balance is added by name, so a new one in Account is not counted here until
        // it gets its own line.
        for (const Account& account : accounts.All()) {
            const auto who = [&account](const char* what) {
                return QString("%1 of %2").arg(what, account.userId.isEmpty() ? account.nickname : account.userId);
            };
            census.Add(account.gold, [&] { return who("gold"); });
            census.Add(account.jewels, [&] { return who("jewels"); });
            census.Add(account.tickets, [&] { return who("tickets"); });
            census.Add(account.rewardPoints, [&] { return who("reward points"); });
        }
    });
}

// std::vector promises no order for destroying its elements, so the areas are popped from the
// back.
World::~World() {
    // An area may refer to those that were installed before it.
    while (!_areas.empty())
        _areas.pop_back();
}

void World::Fault(const QString& text) {
    qInfo().noquote() << "sandbox fault:" << text;
    faults << text;
}

QString World::FixturePath(const QString& name) const {
    const QString installed = QCoreApplication::applicationDirPath() + "/../share/veltrane/sandbox/fixtures";
    return (options.fixtures.isEmpty() ? installed : options.fixtures) + '/' + name;
}

QJsonObject World::Fixture(const QString& name) const {
    QFile file(FixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error((file.fileName() + ": " + file.errorString()).toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A parse failure leaves a null document, so this one test refuses both broken JSON and a root
    // that is an array.
    if (!document.isObject())
        throw std::runtime_error((file.fileName() + ": " + error.errorString()).toStdString());
    return document.object();
}

World::Period World::RakeRacePeriod() const {
    // Taken from the scheduler's clock at each call, so the period moves along with Advance().
    const QDateTime now = scheduler.WallTime().toUTC();
    return {now.addDays(-3), now.addDays(4)};
}

Link* World::LinkOf(const Account& account) const {
    // Compares addresses, so the caller must pass the very Account that the link points to; a copy
    // finds nothing.
    const auto found = std::ranges::find(links, &account, &Link::account);
    return found == links.end() ? nullptr : *found;
}

void World::TellChanged(const Account& account, std::initializer_list<_e_currency> currencies) const {
    P_Balance_Update_Event_INFO push;
    for (const _e_currency currency : currencies)
        push.updateCurrencyList.push_back(uint8_t(currency));
    if (Link* link = LinkOf(account))
        link->Send(push);
}

std::vector<Link*> World::LoggedInLinks() const {
    std::vector<Link*> loggedIn;
    // The account pointer serves as the condition: null leaves the link out.
    std::ranges::copy_if(links, std::back_inserter(loggedIn), &Link::account);
    return loggedIn;
}

} // namespace sandbox
