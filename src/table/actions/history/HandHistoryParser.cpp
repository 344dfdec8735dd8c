/*
 * Turns hand history records, one at a time, into texts, card lists and flags ready for display.
 * SetHandHistoryData chooses a setter by the log code, and that code decides what the record's
 * numbered strings mean. Each setter writes only its own fields, so the rest keep what an earlier
 * record left in them. Subcodes are looked up in the tables below, and card text passes through
 * Tokens and CardValue. Unknown subcodes and missing text give empty or blank values, not errors.
 */
#include "table/actions/history/HandHistoryParser.h"

#include "engine/services/Terms.h"
#include "poker/Card.h"

#include <QStringTokenizer>
#include <span>

namespace {

using Subcode = _e_game_log_subcode;
using enum _e_game_log_subcode;

// Pairs a subcode with a text, which is a key for Terms in most tables but an image name in
// kActionImages.
struct Name {
    Subcode code;
    const char* text;
};

// The progressive game is absent because its name is joined from two terms in GameTypeText.
constexpr Name kGameTerms[] = {{game_limit_ho_no_limit, "filter_nlh"},
                               {game_limit_om_pot_limit, "filter_plo"},
                               {game_limit_ofc_normal, "common_ofc"}};

constexpr Name kStreetTerms[] = {{table_state_bet_first, "hh_preflop"}, {table_state_bet_second, "hh_flop"},
                                 {table_state_bet_third, "hh_turn"},    {table_state_bet_last, "hh_river"},
                                 {table_state_show, "common_showdown"}, {table_state_end, "common_showdown"}};

constexpr Name kSeatTerms[] = {{seat_pos_btn, "hh_btn"}, {seat_pos_sb, "hh_sb"},      {seat_pos_bb, "hh_bb"},
                               {seat_pos_utg, "hh_utg"}, {seat_pos_utg_1, "hh_utg1"}, {seat_pos_utg_2, "hh_utg2"},
                               {seat_pos_mp, "hh_mp"},   {seat_pos_mp_1, "hh_mp1"},   {seat_pos_co, "hh_co"}};

constexpr Name kActionImages[] = {{action_blind_sb, "HH_SB"}, {action_blind_bb, "HH_BB"}, {action_blind_post, "HH_PB"},
                                  {action_fold, "HH_F"},      {action_check, "HH_CH"},    {action_call, "HH_C"},
                                  {action_bet, "HH_B"},       {action_raise, "HH_R"},     {action_allin, "HH_A"},
                                  {action_ante, "HH_AN"}};

constexpr Name kHandTerms[] = {{hand_royal_flush, "handrank_royalflush"},
                               {hand_straight_flush, "handrank_straightflush"},
                               {hand_four_card, "handrank_4ofakind"},
                               {hand_full_house, "handrank_fullhouse"},
                               {hand_flush, "handrank_flush"},
                               {hand_straight, "handrank_straight"},
                               {hand_three_card, "handrank_3ofakind"},
                               {hand_two_pair, "handrank_twopair"},
                               {hand_one_pair, "handrank_onepair"},
                               {hand_high_card, "handrank_highcard"},
                               {hand_fold, "action_fold_l"}};

// Gives an empty string for a code that the table lacks, and callers rely on that to show nothing.
QString NameOf(std::span<const Name> names, Subcode code) {
    const auto found = std::ranges::find(names, code, &Name::code);
    return found == names.end() ? QString() : QString(found->text);
}

// The check keeps an empty key from being looked up in Terms.
QString TextOf(std::span<const Name> terms, Subcode code) {
    const QString term = NameOf(terms, code);
    return term.isEmpty() ? term : Terms::Get(term);
}

QString GameTypeText(Subcode code) {
    if (code == game_limit_ofc_progressive)
        return Terms::Get("filter_progressive") + ' ' + Terms::Get("common_ofc");
    return TextOf(kGameTerms, code);
}

// Adds the top cards in brackets, as in "Flush (Ah)". A fold has no hand to describe and an
// unknown code has no name, so neither gets brackets.
QString GetHandString(Subcode code, const QString& topCards) {
    const QString hand = TextOf(kHandTerms, code);
    return hand.isEmpty() || code == hand_fold ? hand : hand + " (" + topCards + ')';
}

// Two blanks in a row make an empty token; an empty text has none.
QStringList Tokens(const QString& text) {
    QStringList tokens;
    // Splitting an empty text would give one empty token, so it is answered before the split.
    if (text.isEmpty())
        return tokens;
    for (const QStringView token : qTokenize(text, u' ')) {
        // Caps the list, so whatever follows in an overlong text is dropped. Empty tokens count
        // towards the cap.
        if (tokens.size() == HandHistoryParser::kMostTokens)
            break;
        tokens << token.toString();
    }
    return tokens;
}

// The place in `values` of the first letter of `precedence` that the token holds anywhere, or -1.
int FindLetter(const QString& token, QLatin1StringView precedence, QLatin1StringView values) {
    // The order of precedence decides, not the place in the token: if two of the letters occur,
    // the one listed earlier wins.
    for (const char letter : precedence)
        if (token.contains(QLatin1Char(letter)))
            return static_cast<int>(values.indexOf(QLatin1Char(letter)));
    return -1;
}

uint16_t CardValue(const QString& token) {
    using namespace Qt::StringLiterals;
    // The places are cast to Suit and Number, so the second string of each call must keep the
    // order of that enum. For "Td" the suit is 1, the place of d in "cdhs", and the number is 9,
    // the place of T.
    const int suit = FindLetter(token, "sdhc"_L1, "cdhs"_L1);
    const int number = FindLetter(token, "AKQJT98765432"_L1, "A23456789TJQK"_L1);
    // A token with a "b", or without a known suit or rank, becomes a blank card. A ten must be
    // written with T: "10s" has no known rank and gives a blank.
    if (token.contains('b') || suit < 0 || number < 0)
        return _e_card::CARD_BLANK;
    return CardDefine::GetCardValue(static_cast<CardDefine::Suit>(suit), static_cast<CardDefine::Number>(number));
}

} // namespace

// Skips empty tokens, so extra blanks add no cards, while an unreadable token still takes its
// place in the list as a blank card.
HandHistoryParser::Cards HandHistoryParser::GetCardIndex(const QString& text) {
    Cards cards;
    for (const QString& token : Tokens(text))
        if (!token.isEmpty())
            cards.push_back(CardValue(token));
    return cards;
}

void HandHistoryParser::SetHandHistoryData(const Record& record) {
    using Code = _e_game_log_code;
    switch (record.logCode) {
    case Code::hnd_hst_card_title:
    case Code::hnd_hst_ofc_title: return SetTitle(record);
    case Code::hnd_hst_card_table_state: return SetState(record);
    case Code::hnd_hst_card_detail: return SetDetail(record);
    case Code::hnd_hst_card_detail_aii: return SetAllInInsurance(record);
    case Code::hnd_hst_card_summary:
    // The first run is a full summary with seat, player and hole cards; the second and third bring
    // only their own result.
    case Code::hnd_hst_card_summary_rit_1: return SetSummary(record);
    case Code::hnd_hst_card_summary_aii: return SetSummaryAllInInsurance(record);
    case Code::hnd_hst_card_summary_rit_2: return SetSummaryRIT(record, 2);
    case Code::hnd_hst_card_summary_rit_3: return SetSummaryRIT(record, 3);
    case Code::hnd_hst_ofc_summary: return SetOFCSummary(record);
    // An unknown log code leaves all fields as they were.
    default: return;
    }
}

void HandHistoryParser::SetTitle(const Record& record) {
    _strGameType = GameTypeText(record.subCode_1);
    _strDate = record.str_1;
    _strBlind = record.str_2;
    _str_tableNum = record.str_3;
    _str_tournamentNum = record.str_4;
}

void HandHistoryParser::SetState(const Record& record) {
    _strTurnState = TextOf(kStreetTerms, record.subCode_1);
    // Both subcodes count as a showdown, just as they share one street term.
    _isShwodown = record.subCode_1 == table_state_show || record.subCode_1 == table_state_end;
    // The two parts of the board are joined with a blank so that their edge cards stay apart. If
    // the second part is empty, the blank left at the end adds no card.
    _listComCard = GetCardIndex(record.str_1 + ' ' + record.str_2);
    _strPotMoney = record.str_3;
    SetPlayer(record.str_4);
    _listHandCard = GetCardIndex(record.str_5);
}

void HandHistoryParser::SetDetail(const Record& record) {
    _strSeatType = TextOf(kSeatTerms, record.subCode_1);
    // This is an image name, so it goes through NameOf and not through Terms.
    _strActionType = NameOf(kActionImages, record.subCode_2);
    SetPlayer(record.str_1);
    _strBetMoney = record.str_2;
    _strBuyInMoney = record.str_3;
}

void HandHistoryParser::SetAllInInsurance(const Record& record) {
    SetPlayer(record.str_1);
    _strPremium = record.str_2;
    _strOutsCount = record.str_3;
    _strOdds = record.str_4;
    _strMandatory = record.str_5;
}

void HandHistoryParser::SetSummary(const Record& record) {
    _strSeatType = TextOf(kSeatTerms, record.subCode_1);
    SetPlayer(record.str_1);
    _listHandCard = GetCardIndex(record.str_2);
    SetResult(record);
}

void HandHistoryParser::SetSummaryAllInInsurance(const Record& record) {
    SetPlayer(record.str_1);
    _strPremium = record.str_2;
    _strPayOuts = record.str_3;
}

// Sets the run's label, such as "RIT - HAND 2", and its result. Seat, player and hole cards are
// not written here.
void HandHistoryParser::SetSummaryRIT(const Record& record, int run) {
    _strRITCount = "RIT - HAND " + QString::number(run);
    SetResult(record);
}

void HandHistoryParser::SetOFCSummary(const Record& record) {
    _strSeatType = TextOf(kSeatTerms, record.subCode_1);
    _isFoul = record.subCode_2 == ofc_hand_foul;
    SetPlayer(record.str_1);
    _strChangeMoney = record.str_2;
    _listCardDeck = GetCardIndex(record.str_3);
    // Unlike the card lists, the scores keep their empty tokens, so each score stays at its
    // position.
    _listScore = Tokens(record.str_4);
    const QStringList marks = Tokens(record.str_5);
    // value() gives an empty string past the end, so a missing mark counts as false. "1 0" means
    // fantasy in this hand and not in the next.
    _isFantasy = marks.value(0).contains('1');
    _isNextFantasy = marks.value(1).contains('1');
}

// A nickname, and after it a "y" on the reader's own lines.
void HandHistoryParser::SetPlayer(const QString& text) {
    // "ace77 y" gives the name ace77 and sets the flag; without a second token the flag is
    // cleared, so it never lingers from the record before.
    const QStringList tokens = Tokens(text);
    _strNickname = tokens.value(0);
    _isMyData = tokens.value(1).contains('y');
}

// What the lines of all runs share.
void HandHistoryParser::SetResult(const Record& record) {
    // The top cards stay plain text here, while the board in str_3 is parsed into card values.
    _strHand = GetHandString(record.subCode_2, record.str_5);
    _listComCard = GetCardIndex(record.str_3);
    _strChangeMoney = record.str_4;
}
