#include "desktop/table/TableWarmUp.h"

#include "engine/Warming.h"
#include "table/core/records/TableInfoManager.h"

namespace desktop::TableWarmUp {
namespace {

// The real view holds the pictures that it shares with the copy once it is drawn.
constexpr double kKeptSeconds = 2;

bool ViewExists() {
    const auto table = TableInfoManager::Instance().GetTableInfo();
    return table && table->gameTable.Get();
}

} // namespace

void Start() {
    if (!ViewExists())
        Warming::Start({"Table/seats/Seat", "Table/seats/MySeat", "Table/NHPLOGameTable"});
}

void AfterMessage() {
    if (Warming::IsRunning() && ViewExists())
        Warming::Stop(kKeptSeconds);
}

void Stop() {
    Warming::Stop(0);
}

} // namespace desktop::TableWarmUp
