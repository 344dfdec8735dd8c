#include "desktop/table/TableWarmUp.h"

#include "engine/Warming.h"
#include "table/core/records/TableInfoManager.h"

namespace desktop::TableWarmUp {
namespace {

// The real view holds the pictures that it shares with the copy once it is drawn.
constexpr double kKeptSeconds = 2;
constexpr int kMostSeats = 9;

bool ViewExists() {
    const auto table = TableInfoManager::Instance().GetTableInfo();
    return table && table->gameTable.Get();
}

} // namespace

void Start() {
    if (ViewExists())
        return;
    // In the order in which the view is made: the view, the seats of the fullest ring, the player's own.
    QStringList templates{"Table/NHPLOGameTable"};
    for (int seat = 0; seat < kMostSeats; ++seat)
        templates += "Table/seats/Seat";
    templates += "Table/seats/MySeat";
    Warming::Start(templates);
}

void AfterMessage() {
    if (Warming::IsRunning() && ViewExists())
        Warming::Stop(kKeptSeconds);
}

void Stop() {
    Warming::Stop(0);
}

} // namespace desktop::TableWarmUp
