#pragma once

// What the client knows of the player's own tournaments and of the event schedule. Commands write it and screens read
// it; it sends nothing, but that the desktop edition's lobby process hands every change on to its table processes. A
// tournament without a registration gives false or null. Logging out clears it.

#include "framework/JQMonoSingleton.h"
#include "protocol/tournament/TournamentEntryMessages.h"
#include "protocol/tournament/TournamentRecords.h"

#include <optional>
#include <set>
#include <vector>

class TournamentManager final : public JQMonoSingleton<TournamentManager> {
public:
    using Registration = _s_tour_and_table_no;

    void Clear();

    void SetRegistList(std::vector<Registration> list);
    const std::vector<Registration>& GetRegistList() const { return _registLists; }
    std::vector<int32_t> GetRegistTourNoList() const;
    // The stored record, valid until the list changes.
    Registration* GetRegistInfo(int32_t tourNo);
    const Registration* GetRegistInfo(int32_t tourNo) const;

    // A further entry of a known tournament changes only the entry number and the bust flag.
    void AddRegistList(int32_t tourNo, int32_t tableNo, uint8_t author, int8_t entryNo, int8_t reEntryCount);
    // Replaces the tournament's record, or appends this one.
    void AddRegistList(const Registration& registration);
    void UpdateRegistList(int32_t tourNo, int8_t entryNo, int8_t reEntryCount, bool isBustOut);
    // Takes back the latest entry. The record goes with the first.
    void RemoveRegistList(int32_t tourNo);

    bool IsRegistTournament(int32_t tourNo) const { return GetRegistInfo(tourNo) != nullptr; }
    bool IsPlayingTournament(int32_t tourNo) const;
    // True without a registration too.
    bool IsPossibleReEntry(int32_t tourNo) const;
    // Registering now would be a re-entry.
    bool IsReEntryTournament(int32_t tourNo) const;

    void SetLiveEventList(std::vector<_s_live_event> list);
    const std::vector<_s_live_event>& GetLiveEventList() const { return _liveEventLists; }
    bool IsExistLiveEvent() const { return ActiveEvent(EventType::Live) != nullptr; }
    bool IsExistLeaderBoard() const { return ActiveEvent(EventType::LeaderBoard) != nullptr; }
    bool IsExistRakeRace() const { return ActiveEvent(EventType::RakeRace) != nullptr; }
    // 0 while none runs.
    int32_t GetExistLeaderBoardEventNo() const { return ActiveEventNo(EventType::LeaderBoard); }
    int32_t GetExistRakeRaceEventNo() const { return ActiveEventNo(EventType::RakeRace); }

    void AddInTheMoneyList(int32_t tourNo) { _inTheMoneyList.insert(tourNo); }
    bool IsInTheMoney(int32_t tourNo) const { return _inTheMoneyList.contains(tourNo); }

    // The list row whose ticket check is under way.
    std::optional<_s_list_info> clickListInfo;
    // The start prompt that waits for the player's answer.
    std::optional<P_MTT_Tour_Enter_CMD> enterTournamentInfo;
    // A registration answer whose table is still to be opened.
    std::optional<P_MTT_Registration_RES> registTournamentInfo;

private:
    void Changed();

    enum class EventType : int32_t { LeaderBoard = 1, Live, RakeRace };

    const _s_live_event* ActiveEvent(EventType type) const;
    int32_t ActiveEventNo(EventType type) const;

    std::vector<Registration> _registLists;
    std::vector<_s_live_event> _liveEventLists;
    std::set<int32_t> _inTheMoneyList;
};
