/*
 * Builds one line of text from a table's record and keeps nothing between calls. Of prepares the
 * pieces that several layouts share, then picks a layout by the kind of tournament, with one form
 * for a club table and one for a gold table. Wording comes from the terms, while amounts of money
 * go through DisplayChipText in the currency the table plays for.
 */
#include "desktop/windows/TableTitle.h"

#include "engine/services/Terms.h"
#include "framework/text/MoneyText.h"
#include "table/core/records/TableInfo.h"

namespace TableTitle {
namespace {

QString English(const char* key) {
    return Terms::GetIn("EN", key);
}

// The value normal means the open-face game here, which Of relies on when it picks the cash
// layout. An unlisted limit gives empty text, so a cash title would start with empty brackets.
QString GameName(_e_game_limit limit) {
    switch (limit) {
    case _e_game_limit::normal: return English("common_ofc");
    case _e_game_limit::no_limit: return English("common_nlh");
    case _e_game_limit::pot_limit: return English("common_plo");
    default: return {};
    }
}

QString OptionName(_e_game_option option) {
    switch (option) {
    case _e_game_option::progressive: return English("filter_progressive");
    case _e_game_option::normal: return English("filter_pineapple");
    default: return {};
    }
}

} // namespace

QString Of(const TableInfo& table) {
    // The club number alone decides the currency, the currency's term and whether the club term
    // leads the title.
    const bool club = table.clubNumber != 0;
    const DataManager::MoneyType money = club ? DataManager::MoneyType::Club_Chip : DataManager::MoneyType::Gold;
    const QString currency = English(club ? "rakeback_vtchip" : "common_gold");
    const QString clubTitle = English("club_title");
    const QString game = GameName(table.gameType);
    const QString minimumBuyin = GlobalFunction::DisplayChipText(table.minimumBuyin, money);
    const QString buyin = GlobalFunction::DisplayChipText(table.buyin, money);
    // Plain numbers for tournament blinds; the cash branch formats the same two fields as money
    // instead.
    const QString small = QString::number(table.smallBlind);
    const QString big = QString::number(table.bigBlind);

    switch (table.tourType) {
    case _e_tour_type::mtt_game: {
        const QString mtt = English("common_mtt");
        const QString entry = table.buyin == 0 ? English("filter_freeroll") : buyin;
        const QString id = QString::number(table.tournamentIndex);
        // With no buy-in, no guarantee, blinds of 50 and 100 and index 812, a gold tournament
        // skips this block and ends in "50/100, 812" after the freeroll term.
        if (table.prizeGuarantee != 0) {
            const QString guarantee =
                Format(English(club ? "multitable_title_mtt_gtd_vtchip" : "multitable_title_mtt_gtd_gold"),
                       GlobalFunction::DisplayChipText(table.prizeGuarantee, money));
            return club ? Format("[{0}][{1}] {2}, {3}/{4}, {5}, {6}", clubTitle, mtt, entry, small, big, guarantee, id)
                        : Format("[{0}] {1}, {2}/{3}, {4}, {5}", mtt, entry, small, big, guarantee, id);
        }
        return club ? Format("[{0}][{1}] {2}, {3}/{4}, {5}", clubTitle, mtt, entry, small, big, id)
                    : Format("[{0}] {1}, {2}/{3}, {4}", mtt, entry, small, big, id);
    }
    case _e_tour_type::sng_game: {
        const QString seats = Format(English("multitable_title_sng_max"), table.maxPlayer);
        return club ? Format("[{0}][{1}]  {2}, {3} {4}", clubTitle, English("common_sng"), seats, buyin, currency)
                    : Format("[{0}] {1}, {2} {3}", English("common_sng"), seats, buyin, currency);
    }
    case _e_tour_type::none: {
        const QString smallChips = GlobalFunction::DisplayChipText(table.smallBlind, money);
        const QString bigChips = GlobalFunction::DisplayChipText(table.bigBlind, money);
        // Open-face titles show a stake and the variant where the others show blinds.
        if (table.gameType == _e_game_limit::normal) {
            const QString stake = GlobalFunction::DisplayChipText(table.stake, money);
            const QString option = OptionName(table.gameOptionType);
            return club ? Format("[{0}][{1}] {2}, {3}, {4}", clubTitle, game, minimumBuyin, stake, option)
                        : Format("[{0}] {1}, {2}, {3}", game, minimumBuyin, stake, option);
        }
        return club ? Format("[{0}][{1}] {2}, {3}/{4}", clubTitle, game, minimumBuyin, smallChips, bigChips)
                    : Format("[{0}] {1}, {2}/{3}", game, minimumBuyin, smallChips, bigChips);
    }
    default: return {};
    }
}

} // namespace TableTitle
