#pragma once

#include "account/profile/MiniProfilePopup.h"
#include "boot/WebApi.h"

class TableInfo;

// What the two profiles at a table share: the player in the bag's "userNo", with the figures for that table's game.
class TableProfilePopup : public MiniProfilePopup {
public:
    // Over a table a profile opens silently.
    bool ShowPopup() override { return Open(); }
    int64_t GetGCKey() const { return _gcKey; }

protected:
    // Reads the bag and shows what the seat knows of the player. Null when the table has gone.
    std::shared_ptr<TableInfo> ShowSeatedPlayer();
    void RequestProfile(const TableInfo& table, int32_t playersClub);
    // Runs for a good answer only. Whatever it reads through `reply` it must check with IsUsable; false when that
    // fails.
    virtual bool OnProfile(const Profile& profile, const JsonReader& reply) = 0;

    int64_t _gcKey = 0;
    bool _isClubTable = false;
    int32_t _gameCode = 0; // of the table: its tournament type, or else its game kind

private:
    Routine DoGetProfile(WebApi::Fields fields);

    RoutineHandle _request;
};
