/*
 * Chooses the program that the launcher starts for a table, opens tables by the lobby's own
 * request, and judges the outcome from two sources: the relay's records for the process, the
 * dealer's JSON for seats and chips. The launcher's program is static and would outlive the test,
 * so TearDown clears it. A table has to be opened before its key can be used to sit in it.
 */
#include "tests/robustness/DesktopFixture.h"

#include "desktop/lobby/LobbyRelay.h"
#include "desktop/lobby/TableLauncher.h"
#include "net/NetworkManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/World.h"
#include "table/core/records/TableCommonFuction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>

void DesktopFixture::SetUp() {
    Robustness::SetUp();
    driver.SetSetting("desktop", true);
    UseRealTables();
}

void DesktopFixture::TearDown() {
    desktop::TableLauncher::SetProgram({});
    Robustness::TearDown();
}

void DesktopFixture::UseRealTables() {
    desktop::TableLauncher::SetProgram(QCoreApplication::applicationDirPath() + "/../bin/veltrane-drive");
}

void DesktopFixture::UseSilentTables() {
    desktop::TableLauncher::SetProgram("/bin/sleep");
}

int64_t DesktopFixture::OpenWindow(int tableNo) {
    const sandbox::TableRow* row = driver.Sandbox().GetWorld().tables.Find(tableNo);
    const int gcKey = TableCommonFuction::GetEmptyTableIndex();
    if (!row || gcKey == -1)
        throw Driver::Failure(QString("table %1 cannot be opened").arg(tableNo));
    NetworkManager& network = NetworkManager::Instance();
    // The request below carries only the server number and the key, so the table number has to be
    // on record under that key first.
    network.SetTableDataInfo(gcKey,
                             {.connectGameType = static_cast<_e_si_no>(row->stake.game), .tableNumber = tableNo});
    network.lcs_P_GS_Info_REQ(row->serverNo, gcKey);
    driver.Until(
        [&] {
            const relay::TableRecord* table = relay::FindTable(gcKey);
            return table && table->processID != 0;
        },
        QString("the process of table %1").arg(tableNo), 10);
    // The silent program shows no window to select, so the driver looks only into a real one
    // before it returns to window 0.
    if (desktop::TableLauncher::Program().endsWith("veltrane-drive"))
        driver.SelectWindow(gcKey);
    driver.SelectWindow(0);
    return gcKey;
}

void DesktopFixture::SitIn(int64_t gcKey, int tableNo) {
    driver.RunIn(gcKey, QString("until _textInfo"));
    // The balances that the lobby asks for at the handshake come first.
    driver.Wait(1);
    for (const char* line : {"tap Seat_0/_goEmptyState", "tap _buttonMaximum", "tap _buttonOK"})
        driver.RunIn(gcKey, line);
    driver.Until([&] { return DealerState(tableNo)["names"].toObject().contains("0"); }, "the seat", 10);
}

QJsonObject DesktopFixture::DealerState(int tableNo) {
    // An answer that does not parse becomes an empty object, so callers find no seats instead of
    // an error.
    return QJsonDocument::fromJson(driver.Switch({"table-state", QString::number(tableNo)}).toUtf8()).object();
}

int64_t DesktopFixture::Money(std::initializer_list<int> tables) {
    const sandbox::Account* demo = driver.Sandbox().GetWorld().accounts.Find(
        [](const sandbox::Account& account) { return account.userId == "demo"; });
    if (!demo)
        throw Driver::Failure("there is no demo account");
    // Adding stacks to gold makes a buy-in cancel out: 1,000,000 gold with 200,000 taken to a
    // table is 800,000 + 200,000. A table listed twice counts twice.
    int64_t money = demo->gold.Amount();
    for (const int tableNo : tables) {
        const QJsonObject state = DealerState(tableNo);
        const QJsonObject names = state["names"].toObject();
        for (const QString& seat : names.keys()) {
            if (names[seat].toString() == demo->nickname)
                money += state["stacks"].toObject()[seat].toInteger();
        }
    }
    return money;
}

void DesktopFixture::UntilReal(const std::function<bool()>& condition, const QString& what) {
    QElapsedTimer waited;
    waited.start();
    // The limit is 20 seconds of real time. The condition is asked again after the loop, so it
    // must bear repeated calls.
    while (!condition() && waited.elapsed() < 20'000)
        driver.Step();
    if (!condition())
        throw Driver::Failure(what + " never came");
}
