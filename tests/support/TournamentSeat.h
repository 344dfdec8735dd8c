#pragma once

#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "net/zq_network/pk_encoder.h"
#include "table/core/view/NHPLOGameTable.h"
#include "table/core/view/TableLookup.h"
#include "tools/drive/Driver.h"

// The player at the sandbox's multi-table tournament, past its start countdown, on the first table slot.
inline NHPLOGameTable* SeatAtTournament(Driver& driver) {
    driver.Run(R"(include sign_in
                  sandbox tour-register 7015
                  sandbox tour-start 7015 20
                  tap _buttonEnter
                  until Table_1
                  until _imageRemainTimeSec
                  gone _imageRemainTimeSec 40)");
    return FindOpenTable<NHPLOGameTable>(1).view;
}

// A message of the tournament's game server to the player's table, as the tunnel hands it on.
template <class Message>
void TellTable(Driver& driver, int64_t gcKey, const Message& message) {
    QByteArray bytes;
    ASSERT_TRUE(pk_encoder::relay_write(message, gcKey, bytes));
    NetworkManager::Instance().PacketProcess().Dispatch(Message::kId, bytes, gcKey);
    driver.Wait(0.2);
}
