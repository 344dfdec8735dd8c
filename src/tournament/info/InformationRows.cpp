/*
 * Fills the rows of the information lists from server entries or plain values. Each Set writes a
 * whole row in one call, and the ranking rows choose between a stack and prizes by asking
 * PaysPrizes. They hide both first and then turn on the one that applies, so the order inside Set
 * matters. Stripes, flags and the three text colours come from the shared helpers and constants at
 * the top.
 */
#include "tournament/info/InformationRows.h"

#include "engine/services/Terms.h"
#include "framework/text/MoneyText.h"
#include "framework/text/TimeText.h"
#include "tournament/TournamentPrizeItem.h"

REGISTER_BEHAVIOUR(gridItem_Info_Blind);
REGISTER_BEHAVIOUR(gridItem_Info_Entry);
REGISTER_BEHAVIOUR(gridItem_Info_Prize);
REGISTER_BEHAVIOUR(gridItem_Info_Player);
REGISTER_BEHAVIOUR(gridItem_TournamentRankingListItem);

namespace {

constexpr auto kColorNormal = "text";
constexpr auto kColorHighlight = "#FFFB99";
constexpr auto kColorFinish = "#A4A4A4";
// TakeBlinds in InformationLists.cpp arrives at this same number for a step_depth of 0 (10 + 1 -
// 0), so the two constants have to change together.
constexpr int32_t kFinalDay = 11;

void SetStripe(const Node& row, int index) {
    row.Set("odd", index % 2 == 1);
}

// Flags are named by lower-case country code; anything else would name no picture.
QString FlagOf(const QString& code) {
    const QString lower = code.toLower();
    // "KR" becomes "kr", while "USA" or "k1" gives an empty name. The length test also stops an
    // empty code, for which all_of alone would be true.
    const bool plain = lower.size() == 2 && std::ranges::all_of(lower, [](QChar c) { return c >= 'a' && c <= 'z'; });
    return plain ? lower : QString();
}

} // namespace

void gridItem_Info_Blind::Set(int index, int32_t level, int32_t smallBlind, int32_t bigBlind, int32_t ante,
                              int32_t timeBank, int32_t intervalSeconds, bool isBreak, bool isPause,
                              int32_t currentLevel, int32_t day) {
    SetStripe(Root(), index);
    _goPause.SetActive(isPause);
    // A pause row has no figures of its own, so it hides the other two layouts and returns before
    // any of their labels are written.
    if (isPause) {
        _goNormal.SetActive(false);
        _goBreak.SetActive(false);
        if (day == kFinalDay)
            _textPause.SetText({});
        else
            _textPause.SetTerm("end_of_day1", day);
        return;
    }
    // A level and a break differ only in which layout shows; the labels of both are filled either
    // way, the duration twice.
    _goNormal.SetActive(!isBreak);
    _goBreak.SetActive(isBreak);
    const QString duration = GlobalFunction::GetTimeStringMinute(intervalSeconds, true);
    _textLevel.SetText(QString::number(level));
    _textBlinds.SetText(GlobalFunction::GetChipsUnit(smallBlind) + " / " + GlobalFunction::GetChipsUnit(bigBlind));
    _textAnte.SetText(GlobalFunction::GetChipsUnit(ante));
    _textTimeBank.SetText(QString::number(timeBank));
    _textDuration.SetText(duration);
    _textBreakDuration.SetText(duration);
    // A break can carry the same number as a level, so the number alone does not decide: with
    // level 5 running, the row of level 5 lights up and a break numbered 5 stays plain. A
    // currentLevel of 0 matches no numbered level.
    const QString color = currentLevel != level || isBreak ? kColorNormal : kColorHighlight;
    for (const Label& text : {_textLevel, _textBlinds, _textAnte, _textTimeBank, _textDuration, _textBreakDuration})
        text.SetColor(color);
}

// Colours the nickname along with the stack. Both branches set both colours, so a row filled a
// second time does not keep the grey of a finished player.
void gridItem_Info_Entry::ShowChips(int64_t stack) {
    _textChips.SetActive(true);
    if (stack != 0) {
        _textChips.SetText(GlobalFunction::GroupDigits(stack));
        _textChips.SetColor(kColorNormal);
        _textNickname.SetColor(kColorNormal);
    } else {
        _textChips.SetTerm("mtt_list_finished");
        _textChips.SetColor(kColorFinish);
        _textNickname.SetColor(kColorFinish);
    }
    _goChipIcon.SetActive(stack != 0);
}

void gridItem_Info_Entry::Set(int index, const P_MTT_InGame_Rank_Change& entry) {
    SetStripe(Root(), index);
    _textRank.SetText(entry.ranking == 0 ? "-" : QString::number(entry.ranking));
    // A first entry shows the bare name; from the second on the number follows it, as in "Ann
    // [2]".
    _textNickname.SetText(entry.entry_no >= 2 ? Format("{0} [{1}]", QString(entry.user_name), entry.entry_no)
                                              : QString(entry.user_name));
    _imageFlag.SetSprite(FlagOf(entry.flag));
    // Everything that depends on the outcome is hidden first. ShowChips brings back the stack, and
    // a paid place leaves it hidden.
    _textChips.SetActive(false);
    _goChipIcon.SetActive(false);
    _prize1->SetActive(false);
    _prize2->SetActive(false);

    if (!PaysPrizes(entry.prize_data)) {
        ShowChips(entry.stack);
        return;
    }
    // ShowChips is not reached for a paid place, so the nickname has to be greyed here.
    _textNickname.SetColor(kColorFinish);
    ShowPlacePrizes(*_prize1, *_prize2, entry.prize_data, entry.prize_data.is_bubble);
}

void gridItem_Info_Entry::Set(int index, const P_SNG_Rank_Change& entry) {
    SetStripe(Root(), index);
    _textNickname.SetText(entry.user_name);
    _imageFlag.SetSprite(FlagOf(entry.flag));
    ShowChips(entry.stack);
    // The sit-and-go place is printed as it comes, without the dash that the multi-table form puts
    // for 0.
    _textRank.SetText(QString::number(entry.ranking));
}

// Unlike ShowChips above, this leaves the nickname's colour alone, because Highlight decides it
// afterwards.
void gridItem_TournamentRankingListItem::ShowStack(int64_t stack) {
    _textChips.SetActive(true);
    if (stack != 0) {
        _textChips.SetText(GlobalFunction::GroupDigits(stack));
        _textChips.SetColor(kColorNormal);
    } else {
        _textChips.SetTerm("mtt_list_finished");
        _textChips.SetColor(kColorFinish);
    }
    _goChipIcon.SetActive(stack != 0);
}

// A player with no place yet (0, or -1 for one who only watches) has no row of their own: matched on 0, every row of
// a player without a place would light up as theirs.
void gridItem_TournamentRankingListItem::Highlight(bool mine, const char* nicknameColor) {
    // Must run after ShowStack, whose chip colour it replaces on the player's own row: even a grey
    // "Finished" turns to the highlight there. On other rows the chip colour stays as ShowStack
    // left it.
    if (mine) {
        for (const Label& text : {_textRank, _textNickname, _textChips})
            text.SetColor(kColorHighlight);
        return;
    }
    _textRank.SetColor(kColorNormal);
    _textNickname.SetColor(nicknameColor);
}

void gridItem_TournamentRankingListItem::Set(int index, const P_MTT_InGame_Rank_Change& entry, int32_t myRanking,
                                             int32_t /*clubNumber*/) {
    SetStripe(Root(), index);
    _textRank.SetText(entry.ranking == 0 ? "-" : QString::number(entry.ranking));
    _textNickname.SetText(entry.entry_no >= 2 ? Format("{0} [{1}]", QString(entry.user_name), entry.entry_no)
                                              : QString(entry.user_name));
    _imageFlag.SetSprite(FlagOf(entry.flag));
    _textChips.SetActive(false);
    _goChipIcon.SetActive(false);
    _prize1->SetActive(false);
    _prize2->SetActive(false);

    if (PaysPrizes(entry.prize_data))
        ShowPlacePrizes(*_prize1, *_prize2, entry.prize_data, entry.prize_data.is_bubble);
    else
        ShowStack(entry.stack);
    // With myRanking 7, the entry ranked 7 is highlighted whatever its stack. Any other entry gets
    // a grey nickname once its stack is 0.
    Highlight(myRanking > 0 && entry.ranking == myRanking, entry.stack != 0 ? kColorNormal : kColorFinish);
}

void gridItem_TournamentRankingListItem::Set(int index, int32_t rank, const QString& nickname, const QString& flag,
                                             int64_t stack, int32_t myRanking, int32_t /*clubNumber*/) {
    SetStripe(Root(), index);
    _textRank.SetText(QString::number(rank));
    _textNickname.SetText(nickname);
    _imageFlag.SetSprite(FlagOf(flag));
    ShowStack(stack);
    // A sit-and-go's list keeps the names of those who went out white; only their stack reads "Finished" in grey.
    Highlight(myRanking > 0 && rank == myRanking, kColorNormal);
}

void gridItem_Info_Prize::Set(int index, const _s_prize_info& prize) {
    _prize = prize;
    SetStripe(Root(), index);
    // A band of one place reads "4", a wider one "10 - 15".
    _textRank.SetText(prize.ranking == prize.ranking_end ? QString::number(prize.ranking)
                                                         : Format("{0} - {1}", prize.ranking, prize.ranking_end));
    // The ranking rows pass the entry's is_bubble here; a payout band always passes false.
    ShowPlacePrizes(*_prize1, *_prize2, prize, false);
}

void gridItem_Info_Player::Set(int32_t rank, const QString& nickname, const QString& countryCode, int64_t chips,
                               int32_t clubNumber) {
    _textRank.SetText(QString::number(rank));
    _textNickname.SetText(nickname);
    _imageFlag.SetSprite(FlagOf(countryCode));
    // A stack of 0 is formatted like any other here, without the "finished" term of the ranking
    // rows.
    _textChips.SetText(GlobalFunction::GroupDigits(chips));
    _imageChip.SetSprite(clubNumber != 0 ? "club_chip" : "chip");
}
