#pragma once

// The tables that the client keeps between runs, in the preferences under GameConfig's keys: the daily bonus, the
// three shops, the banners, the chat bubbles and the name of the language file. Each has a version, and is fetched
// only when the server names a newer one. A failed download keeps the stored table, and is tried at the next start.

#include "engine/Owner.h"

class CachedTables final : public Owner {
public:
    // Ends once the language file's name is known, and the start-up may then go on. The other downloads may still be
    // on their way; a refusal of one of them lets the start-up go on at once, through moveOn.
    Routine Refresh(int32_t dailyBonusVersion, std::function<void()> moveOn);

    // Fetches the reward shop if that version is newer than the stored one, and then calls back. It is asked for
    // after a purchase, long after the start-up: a refusal there only keeps the stored shop and connects nothing.
    void CheckRPShop(int32_t version, std::function<void()> onUpdated = {});

    struct Table;

private:
    // onRefused follows an answer whose result is not 0.
    static Routine Fetch(Table table, int32_t version, std::function<void()> onUpdated,
                         std::function<void()> onRefused = {});
    static void ParseBubbleString();
    Routine PatchCSV(QString fileName);
};
