#pragma once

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
