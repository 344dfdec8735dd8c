/*
 * Keeps the player's registrations and the event schedule in memory and answers questions about
 * them by searching the lists. The methods that edit either list, apart from Clear, end in
 * Changed, which hands the new state to the desktop edition's table processes. Entry numbers, the
 * re-entry count and the bust flag together decide whether the player is in a tournament and may
 * enter again.
 */
#include "tournament/TournamentManager.h"

#include "framework/text/TimeText.h"
#include "net/DesktopLink.h"

#include <algorithm>

// In the desktop edition the table processes hold a copy of the registrations and the schedule, which each change in
// the lobby process renews: a changed record too, or a table window would go on showing the entry before a re-entry.
void TournamentManager::Changed() {
    if (DesktopLink* desktop = DesktopLink::Current())
        desktop->MirrorTournaments();
}

void TournamentManager::Clear() {
    _registLists.clear();
    _liveEventLists.clear();
    _inTheMoneyList.clear();
    clickListInfo.reset();
    enterTournamentInfo.reset();
    registTournamentInfo.reset();
}

void TournamentManager::SetRegistList(std::vector<Registration> list) {
    _registLists = std::move(list);
    Changed();
}

void TournamentManager::SetLiveEventList(std::vector<_s_live_event> list) {
    _liveEventLists = std::move(list);
    Changed();
}

std::vector<int32_t> TournamentManager::GetRegistTourNoList() const {
    std::vector<int32_t> numbers;
    for (const Registration& registration : _registLists)
        numbers.push_back(registration.tour_no);
    return numbers;
}

// Gives the first match. The AddRegistList methods keep one record per tournament, while
// SetRegistList takes its list as it comes.
const TournamentManager::Registration* TournamentManager::GetRegistInfo(int32_t tourNo) const {
    const auto found = std::ranges::find(_registLists, tourNo, &Registration::tour_no);
    return found == _registLists.end() ? nullptr : &*found;
}

// The cast is sound because this object is not const here, so neither are its records. A write
// through the pointer does not reach Changed; to have it mirrored, store a changed copy with
// AddRegistList.
TournamentManager::Registration* TournamentManager::GetRegistInfo(int32_t tourNo) {
    return const_cast<Registration*>(std::as_const(*this).GetRegistInfo(tourNo));
}

void TournamentManager::AddRegistList(int32_t tourNo, int32_t tableNo, uint8_t author, int8_t entryNo,
                                      int8_t reEntryCount) {
    if (Registration* known = GetRegistInfo(tourNo)) {
        known->last_entry_no = entryNo;
        // A re-entry puts a busted player back in play, so IsPlayingTournament is true again.
        known->is_bust_out = false;
    } else {
        _registLists.push_back({tourNo, tableNo, author, entryNo, reEntryCount, false});
    }
    Changed();
}

void TournamentManager::AddRegistList(const Registration& registration) {
    if (Registration* known = GetRegistInfo(registration.tour_no))
        *known = registration;
    else
        _registLists.push_back(registration);
    Changed();
}

// An unknown tournament is ignored: no record is made and nothing is mirrored.
void TournamentManager::UpdateRegistList(int32_t tourNo, int8_t entryNo, int8_t reEntryCount, bool isBustOut) {
    if (Registration* known = GetRegistInfo(tourNo)) {
        known->last_entry_no = entryNo;
        known->re_entry_cnt = reEntryCount;
        known->is_bust_out = isBustOut;
        Changed();
    }
}

void TournamentManager::RemoveRegistList(int32_t tourNo) {
    const auto known = std::ranges::find(_registLists, tourNo, &Registration::tour_no);
    if (known == _registLists.end())
        return;
    // Entry 3 becomes 2 and the record stays; entry 1 erases it. So does 0, the number stored
    // while an entry awaits approval.
    if (known->last_entry_no < 2)
        _registLists.erase(known);
    else
        --known->last_entry_no;
    Changed();
}

bool TournamentManager::IsPlayingTournament(int32_t tourNo) const {
    const Registration* known = GetRegistInfo(tourNo);
    return known && !known->is_bust_out;
}

bool TournamentManager::IsPossibleReEntry(int32_t tourNo) const {
    const Registration* known = GetRegistInfo(tourNo);
    // With re_entry_cnt 2, entries 1 and 2 allow another and entry 3 does not: three entries in
    // all.
    return !known || known->last_entry_no <= known->re_entry_cnt;
}

bool TournamentManager::IsReEntryTournament(int32_t tourNo) const {
    const Registration* known = GetRegistInfo(tourNo);
    // An entry awaiting approval is stored as number 0 and does not count yet.
    return known && known->last_entry_no >= 1;
}

// An event's window is its Unix times as they stand: moved by the device's daylight-saving hour, it would open and
// close an hour late wherever that hour is in force.
const _s_live_event* TournamentManager::ActiveEvent(EventType type) const {
    const int64_t now = GlobalFunction::GetCurrentUTCTime().toSecsSinceEpoch();
    const auto found = std::ranges::find_if(_liveEventLists, [&](const _s_live_event& event) {
        // The start belongs to the window and the end does not: from 1000 to 2000, an event runs
        // at 1000 and 1999 but not at 2000. If several of a type overlap, the first in the list
        // wins.
        return event.type == static_cast<int32_t>(type) && event.start_time <= now && now < event.end_time;
    });
    return found == _liveEventLists.end() ? nullptr : &*found;
}

int32_t TournamentManager::ActiveEventNo(EventType type) const {
    const _s_live_event* event = ActiveEvent(type);
    // An event whose type_value is 0 reads the same as none.
    return event ? event->type_value : 0;
}
