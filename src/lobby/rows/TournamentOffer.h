#pragma once

// What a multi-table tournament's row says and offers at a given moment. `nowMs` is the server's, in Unix
// milliseconds.

#include "protocol/tournament/TournamentRecords.h"

struct TournamentOffer {
    enum class E_STATE_TYPE {
        Unknown = -1,
        View,
        Register,
        Observe,
        Late_Reg,
        Cancel,
        Enter,
        Finish,
        Pause,
        Invitational
    };

    // Unknown, with no caption, when there is nothing to offer.
    E_STATE_TYPE action = E_STATE_TYPE::Unknown;
    const char* caption = nullptr;
    bool showsBuyIn = false;

    // Also depends on the player's registrations.
    static TournamentOffer For(const _s_list_info& tournament, int64_t nowMs);
    static bool HasStarted(const _s_list_info& tournament, int64_t nowMs);
};

struct TournamentTimeLine {
    QString text; // empty for a tournament that was called off
    const char* color = "text";

    static TournamentTimeLine For(const _s_list_info& tournament, int64_t nowMs);
};
