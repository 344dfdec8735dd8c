/*
 * Fills the rules section of a tournament's details from its protocol records. UpdateInfo writes
 * the rules, prices and counts from the detail record and then makes the node visible;
 * UpdateChangeInfo writes just the blind-up time and the current level, and leaves visibility
 * alone. The bubble-protection mark comes from the open information popup instead of the record
 * passed in, so that popup must hold its tournament before UpdateInfo runs.
 */
#include "tournament/info/MttGameInfo.h"

#include "boot/DataManager.h"
#include "engine/services/Terms.h"
#include "framework/UIUtil.h"
#include "framework/text/MoneyText.h"
#include "tournament/info/TournamentInformationPopup.h"

REGISTER_BEHAVIOUR(Mtt_GameInfo);

namespace {

constexpr std::pair<int32_t, const char*> kGames[] = {{202, "common_plo"}, {201, "common_nlh"}, {151, "common_ofc"}};
// Indexed by the add-on count less one, so the entries must stay in order from first to fifth.
constexpr const char* kAddOnBreaks[] = {"clubgame_mtt_addon_1st", "clubgame_mtt_addon_2nd", "clubgame_mtt_addon_3rd",
                                        "clubgame_mtt_addon_4th", "clubgame_mtt_addon_5th"};

// The price in gold or club chips, and the chips it brings, written as a bare number.
void ShowPrice(const Label& label, int32_t price, int32_t chips, DataManager::MoneyType money) {
    label.SetMarkup("<color=#FFF578>{0}</color> ({1} {2})", GlobalFunction::DisplayChipText(price, money),
                    QString::number(chips), Terms::Get("manageagent_grant_chips"));
}

} // namespace

void Mtt_GameInfo::Awake() {
    // The tooltip lasts as long as the press: it shows on touch down and goes on release.
    _goBubbleButton.OnDown(this, [this] {
        UIUtil::PlayClick();
        _goBubbleTooltip.SetActive(true);
    });
    _goBubbleButton.OnUp(this, [this] { _goBubbleTooltip.SetActive(false); });
}

void Mtt_GameInfo::UpdateInfo(const P_MTT_Lobby_Detail_Data& detail, int32_t clubNumber) {
    const bool club = clubNumber != 0;
    const auto money = club ? DataManager::MoneyType::Club_Chip : DataManager::MoneyType::Gold;
    const QString currency = club ? "club_chip" : "gold";
    if (_textTournyMemo)
        _textTournyMemo.SetText(detail.tournament_memo);
    _goReEntry.SetActive(!club);

    _textStartChip.SetText(GlobalFunction::GroupDigits(detail.starting_chips));
    // A game type without an entry in kGames gives the end of the table, and the label then reads
    // "-".
    const auto* game = std::ranges::find(kGames, detail.game_type, &std::pair<int32_t, const char*>::first);
    if (game != std::end(kGames))
        _textGameType.SetTerm(game->second);
    else
        _textGameType.SetText("-");
    _textMinPlayer.SetMarkup("<color=#00FF9C>{0}</color>/{1}", detail.min_player, detail.max_player);

    // Either the not-available node shows or the price with its currency icon, never both.
    _goReBuyNotAvailable.SetActive(!detail.rebuyin_enable);
    _textReBuy.SetActive(detail.rebuyin_enable);
    _imageReBuyCurrency.SetActive(detail.rebuyin_enable);
    if (detail.rebuyin_enable) {
        _imageReBuyCurrency.SetSprite(currency);
        ShowPrice(_textReBuy, detail.rebuyin_gold, detail.rebuy_chips, money);
        // A count of -1 means no limit and has a term of its own, so it must not reach the number
        // branch.
        if (detail.rebuyin_cnt == -1)
            _textReBuyCount.SetTerm("clubgame_unlimited");
        else
            _textReBuyCount.SetText(QString::number(detail.rebuyin_cnt) + " " + Terms::Get("clubgame_times"));
    } else {
        // The count label is not hidden along with the price, so it is emptied here; otherwise the
        // count of the tournament filled in before would stay.
        _textReBuyCount.SetText({});
    }

    // An add-on is sold at a break, so a tournament without breaks has none.
    const bool addOn = detail.break_time_start_minute != -1 && detail.addon_enable && detail.addon_cnt != 0;
    _goAddOnNotAvailable.SetActive(!addOn);
    _textAddOn.SetActive(addOn);
    _imageAddOnCurrency.SetActive(addOn);
    if (addOn) {
        _imageAddOnCurrency.SetSprite(currency);
        ShowPrice(_textAddOn, detail.addon_gold, detail.addon_chips, money);
        // The range check keeps the index inside the table: a count of 2 takes element 1,
        // "clubgame_mtt_addon_2nd".
        if (detail.addon_cnt >= 1 && detail.addon_cnt <= int32_t(std::size(kAddOnBreaks)))
            _textAddOnCount.SetTerm(kAddOnBreaks[detail.addon_cnt - 1]);
    } else {
        _textAddOnCount.SetText({});
    }

    // The same -1 that rules out add-ons above. The term takes the interval first and the start
    // minute second.
    if (detail.break_time_start_minute == -1)
        _textBreakTime.SetTerm("common_none");
    else
        _textBreakTime.SetTerm("mtt_break_info", detail.break_time_interval_minute, detail.break_time_start_minute);
    if (detail.re_entry_cnt != 0)
        _textRe_entryCount.SetTerm("re_entry_available", detail.re_entry_cnt);
    else
        _textRe_entryCount.SetTerm("re_entry_not_available");

    // Without an open popup, or with one opened from a club's record, the mark stays hidden, since
    // IsBubbleProtection reads the lobby record alone.
    const Tournament_InformationPopup* popup = Tournament_InformationPopup::Find();
    _goBubbleProtection.SetActive(popup && popup->IsBubbleProtection());
    _goBubbleTooltip.SetActive(false);
    SetActive(true);
}

void Mtt_GameInfo::UpdateChangeInfo(const P_MTT_Lobby_Detail_Update_Data& update) {
    // Divided by 60 for a term in minutes: 600 becomes 10.
    _textBlindUp.SetTerm("common_time_minute", update.Blinds_up / 60);
    _textCurrentLevel.SetText(QString::number(update.Current_Level) + " " + Terms::Get("mtt_blinds_level") +
                              Format(" - {0}/{1}({2})", GlobalFunction::GetChipsUnit(update.cur_blind_SB),
                                     GlobalFunction::GetChipsUnit(update.cur_blind_BB),
                                     GlobalFunction::GetChipsUnit(update.cur_blind_ANTE)));
}
