#pragma once

// The tables that the client keeps between runs, in the preferences under GameConfig's keys: the daily bonus, the
// three shops, the banners, the chat bubbles and the name of the language file. Each has a version, and is fetched
// only when the server names a newer one. A failed download keeps the stored table, and is tried at the next start.

#include "engine/Owner.h"

class CachedTables final : public Owner {
public:
    // Ends once the language file's name is known. The other downloads may still be on their way.
    Routine Refresh(int32_t dailyBonusVersion);

    // Fetches the reward shop if that version is newer than the stored one, and then calls back.
    void CheckRPShop(int32_t version, std::function<void()> onUpdated = {});

    struct Table;

private:
    static Routine Fetch(Table table, int32_t version, std::function<void()> onUpdated);
    static void ParseBubbleString();
    Routine PatchCSV(QString fileName);
};
