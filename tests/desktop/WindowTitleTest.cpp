/*
 * Checks the title that TableTitle::Of makes for ring games and tournaments, as exact text. Two
 * helpers fill table records that differ in game, club, buy-in and guarantee, and a list pairs
 * each record with its title. The language is Korean throughout, so a title that followed it would
 * fail.
 */
#include "desktop/windows/TableTitle.h"
#include "engine/services/Terms.h"
#include "table/core/records/TableInfo.h"

#include <gtest/gtest.h>

namespace {

TableInfo Ring(_e_game_limit limit, int32_t club) {
    TableInfo table;
    table.gameType = limit;
    table.clubNumber = club;
    // Money is in hundredths: 2'000'00 reads "2,000" and 50'00 reads "50".
    table.minimumBuyin = 2'000'00;
    table.smallBlind = 50'00;
    table.bigBlind = 100'00;
    // Shown in the normal game alone, as "10", where it takes the place of the blinds.
    table.stake = 10'00;
    table.gameOptionType = _e_game_option::progressive;
    return table;
}

TableInfo Tournament(_e_tour_type type, int32_t club, int64_t buyin, int64_t guarantee) {
    TableInfo table;
    table.gameType = _e_game_limit::no_limit;
    table.tourType = type;
    table.clubNumber = club;
    table.buyin = buyin;
    table.prizeGuarantee = guarantee;
    table.smallBlind = 100; // tournament chips are whole
    table.bigBlind = 200;
    // Ends the mtt titles; the sng titles show maxPlayer instead.
    table.tournamentIndex = 512;
    table.maxPlayer = 6;
    return table;
}

} // namespace

// Whatever the player's language, the title is English.
TEST(WindowTitle, NamesTheGameItsStakesAndItsClubInEnglish) {
    ASSERT_TRUE(Terms::SetLanguage("KO"));
    const struct {
        TableInfo table;
        const char* title;
    } cases[] = {
        {Ring(_e_game_limit::no_limit, 0), "[NLH] 2,000, 50/100"},
        {Ring(_e_game_limit::pot_limit, 7), "[Club][PLO] 2,000, 50/100"},
        {Ring(_e_game_limit::normal, 0), "[OFC] 2,000, 10, Progressive"},
        {Tournament(_e_tour_type::mtt_game, 0, 0, 0), "[MTT] Freeroll, 100/200, 512"},
        {Tournament(_e_tour_type::mtt_game, 0, 55'00, 1'000'000'00), "[MTT] 55, 100/200, GTD 1,000,000 Gold, 512"},
        {Tournament(_e_tour_type::mtt_game, 3, 55'00, 0), "[Club][MTT] 55, 100/200, 512"},
        {Tournament(_e_tour_type::sng_game, 0, 0, 0), "[SNG] 6 Max, 0 Gold"},
        {Tournament(_e_tour_type::sng_game, 3, 10'00, 0), "[Club][SNG]  6 Max, 10 Club Chips"},
    };
    for (const auto& [table, title] : cases)
        EXPECT_EQ(TableTitle::Of(table), title);
    // Making an English title must not switch the language that the rest of the client reads.
    EXPECT_EQ(Terms::Language(), "KO");
}
