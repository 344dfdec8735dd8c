/*
 * Plays hands at a sandbox table and reads the outcome back from the screen as short texts that a
 * test can compare. Arrange sets the table up, Act makes one move for the player and
 * AwaitEndOfHand sees the hand out. The dealer is asked by table number, while the views and
 * records are found by slot, so the two must belong to the same table.
 */
#include "tests/table/PlaybackFixture.h"

#include "engine/Probe.h"
#include "net/NetworkManager.h"
#include "table/core/playback/SeatLookup.h"
#include "table/core/records/TableInfo.h"
#include "table/core/seats/PlayerSeat.h"
#include "table/core/seats/PlayerStatusPanel.h"

namespace {

// "1,234.5" is 123450. A text that is no amount, such as that of an empty stack, is 0.
qint64 Hundredths(const Node& label) {
    // Rounding matters, since a product such as 0.29 * 100 falls just below 29 and would be cut to
    // 28.
    return qRound64(Probe::TextsOf(label).join("").remove(',').toDouble() * 100);
}

} // namespace

void PlaybackFixture::Arrange(int tableNo, const QString& opponents) {
    driver.Run(QString("sandbox table-hold %1\n sandbox table-opponents %1 %2\n sandbox table-button %1 0")
                   .arg(tableNo)
                   .arg(opponents));
}

void PlaybackFixture::Act(int tableNo, int slot, uint32_t button, int64_t chips) {
    const QString seat = QString::number(Table(slot)->GetMySeatInfo()->realSeatIndex);
    driver.Until([&] { return Dealer(tableNo, "prompt") == "move" && Dealer(tableNo, "turn") == seat; }, "the turn");
    driver.Wait(0.5);
    NetworkManager::Instance().game_P_Select_REQ(slot, Table(slot)->state, _e_bet_action::Normal, button, chips);
    driver.Wait(0.2);
}

// The requests are forgotten while the result still stands, so the count of one below covers only
// what is sent from then on.
void PlaybackFixture::AwaitEndOfHand(int tableNo) {
    driver.Until([&] { return Dealer(tableNo, "phase") == "result"; }, "the result", 120);
    driver.Run("sandbox forget");
    driver.Until([&] { return Dealer(tableNo, "phase") != "result"; }, "the end of the hand");
    // The dealer also moves on without being told, in the end.
    driver.Run("sandbox received P_Stage_End_Complete_REQ 1\n wait 0.5");
}

// Empty seats are left out but keep their index: "0:123450 2:0" means that nobody sits at 1.
QString PlaybackFixture::StacksOnScreen(int slot) {
    QStringList stacks;
    for (int index = 0; Table(slot)->HasSeat(index); ++index)
        if (const OccupiedSeat seat = FindOccupiedSeat(*ViewOf(slot), index))
            stacks << QString("%1:%2").arg(index).arg(
                Hundredths(seat.view->GetPlayerStatusPanel()->Root().Find("_textChips")));
    return stacks.join(' ');
}

QString PlaybackFixture::PotsOnScreen(int slot) {
    QStringList pots;
    for (const Node& place : Probe::Find(QString("Table_%1/_potList").arg(slot)))
        pots << QString::number(Hundredths(place.Find("_textChips")));
    return pots.join(' ');
}

// The seat must be occupied, as its view is used unchecked.
QString PlaybackFixture::SeatText(int slot, int seat) {
    return Probe::TextsOf(FindOccupiedSeat(*ViewOf(slot), seat).view->Root()).join(' ');
}
