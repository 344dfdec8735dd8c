/*
 * Pairs a number with a text for the signals that senders and receivers share. SignalManager looks
 * a signal up by the number alone and hands both to the JQSignal it makes on first use, so a
 * sender reaches a receiver only when both pass the same constant. The entries are compile-time
 * constants without state: connections live in the manager's map, and including this header
 * creates no signal.
 */
#pragma once

// The client's signals. A name that is not listed here cannot be spelt, so a signal is never missing.
struct SignalName {
    // The key of SignalManager's map, so it must be unique: two entries with the same number would
    // share one JQSignal, and emitting either would reach the receivers of both. Gaps do no harm,
    // since the map is keyed and not indexed.
    int id;
    // Points at a string literal, which lives as long as the program, so a SignalName can be
    // copied freely and never dangles. It plays no part in the lookup: entries with different
    // numbers stay apart even if their texts agree.
    const char* text;
};

inline constexpr SignalName stringSignalGetServerData{0, "signal_GetServerData"};
// The text says Tournament where the constant says MTT. The match does not suffer, because both
// sides pass the constant and its number 1 decides.
inline constexpr SignalName stringSignalUpdateMTTData{1, "signal_UpdateTournamentData"};
inline constexpr SignalName stringSignalUpdateSNGData{2, "signal_UpdateSNGData"};
inline constexpr SignalName stringSignalUpdateListMTT{3, "signal_UpdateListMTT"};
inline constexpr SignalName stringSignalUpdateListSNG{4, "signal_UpdateListSNG"};
inline constexpr SignalName stringSignalGetMTTBlindInfo{5, "signal_GetMTTBlindInfo"};
inline constexpr SignalName stringSignalRecommendUpdateListMTT{6, "signal_RecommendUpdateListMTT"};
inline constexpr SignalName stringSignalUpdateGold{7, "signal_UpdateGold"};
inline constexpr SignalName stringSignalUpdateNickname{8, "signal_UpdateNickname"};
inline constexpr SignalName stringSignalUpdateUserImage{9, "signal_UpdateUserImage"};
inline constexpr SignalName stringSignalUpdateFlag{10, "signal_UpdateFlag"};
inline constexpr SignalName stringSignalGetTableInfo{11, "signal_GetTableInfo"};
inline constexpr SignalName stringSignalUpdateTableInfo{12, "signal_UpdateTableInfo"};
inline constexpr SignalName stringSignalUpdateTableListInfo{13, "signal_UpdateTableListInfo"};
// Constant and text differ here in the verb and in the Tournament part, so a search for the text
// does not lead to the users of the signal; search for the constant.
inline constexpr SignalName stringSignalUpdateTableUserInfo{14, "signal_GetTournamentTableUserInfo"};
inline constexpr SignalName stringSignalGetGroupInfo{15, "signal_GetGroupInfo"};
inline constexpr SignalName stringSignalUpdateGroupInfo{16, "signal_UpdateGroupInfo"};
inline constexpr SignalName stringSignalUpdateGroupListInfo{17, "signal_UpdateGroupListInfo"};
inline constexpr SignalName stringSignalGetGroupDetailInfo{18, "signal_GetGroupDetailInfo"};
inline constexpr SignalName stringSignalUpdateGroupDetailInfo{19, "signal_UpdateGroupDetailInfo"};
inline constexpr SignalName stringSignalGetRPCount{20, "signal_GetRPCount"};
inline constexpr SignalName stringSignalGetClubCounterMainInfo{21, "signal_GetClubCounterMainInfo"};
inline constexpr SignalName stringSignalGetClubMemberListInfo{22, "signal_GetClubMemberListInfo"};
inline constexpr SignalName stringSignalGetClubMemberAgentDownlineListInfo{23,
                                                                           "signal_GetClubMemberAgentDownlineListInfo"};
inline constexpr SignalName stringSignalGetClubApplicantsListInfo{24, "signal_GetClubApplicantsListInfo"};
inline constexpr SignalName stringSignalGetClubAgentDownlineListInfo{25, "signal_GetClubAgentDownlineListInfo"};
inline constexpr SignalName stringSignalGetClubAgentGrantCreaditListInfo{26, "signal_GetClubAgentGrantCreaditListInfo"};
inline constexpr SignalName stringSignalGetClubRakebackMemberListInfo{27, "signal_GetClubRakebackMemberListInfo"};
inline constexpr SignalName stringSignalGetClubRakebackMemberTotalInfo{28, "signal_GetClubRakebackMemberTotalInfo"};
inline constexpr SignalName stringSignalGetClubRakebackAgentListInfo{29, "signal_GetClubRakebackAgentListInfo"};
inline constexpr SignalName stringSignalGetClubRakebackAgentTotalInfo{30, "signal_GetClubRakebackAgentTotalInfo"};
inline constexpr SignalName stringSignalGetClubRingGamePresetListInfo{31, "signal_GetClubRingGamePresetListInfo"};
inline constexpr SignalName stringSignalGetClubMTTPresetListInfo{32, "signal_GetClubMTTPresetListInfo"};
inline constexpr SignalName stringSignalGetClubSNGPresetListInfo{33, "signal_GetClubSNGPresetListInfo"};
inline constexpr SignalName stringSignalGetClubGameListInfo{34, "signal_GetClubGameListInfo"};
// This entry and the next differ only by Lobby in the name, yet 35 and 36 are separate signals: a
// receiver connected to one hears nothing sent through the other.
inline constexpr SignalName stringSignal_GetClubAuthListInGameInfoLobby{35, "signal_GetClubAuthListInGameInfoLobby"};
inline constexpr SignalName stringSignal_GetClubAuthListInGameInfo{36, "signal_GetClubAuthListInGameInfo"};
inline constexpr SignalName stringSignalGetUnionMemberListInfo{37, "signal_GetUnionMemberListInfo"};
inline constexpr SignalName stringSignalGetUnionApplicantsListInfo{38, "signal_GetUnionApplicantsListInfo"};
inline constexpr SignalName stringSignalGetTournamentDetailUpdate{39, "signal_GetTournamentDetailUpdate"};
inline constexpr SignalName stringSignalGetTournamentBlindUpdate{40, "signal_GetTournamentBlindUpdate"};
inline constexpr SignalName stringSignalGetTournamentEntryUpdate{41, "signal_GetTournamentEntryUpdate"};
inline constexpr SignalName stringSignalGetTournamentTableUpdate{42, "signal_GetTournamentTableUpdate"};
inline constexpr SignalName stringSignalGetTournamentPrizeUpdate{43, "signal_GetTournamentPrizeUpdate"};
inline constexpr SignalName stringSignalGetTournamentRankUpdate{44, "signal_GetTournamentRankUpdate"};
inline constexpr SignalName stringSignalGetTournamentTableDetailUpdate{45, "signal_GetTournamentTableDetailUpdate"};
inline constexpr SignalName stringSignalGetLiveEventUpdate{46, "signal_GetLiveEventUpdate"};
inline constexpr SignalName stringSignalGetTicketBuyin{47, "signal_GetTicketBuyin"};
inline constexpr SignalName stringSignalGetSNGTicketBuyin{48, "signal_GetSNGTicketBuyin"};
inline constexpr SignalName stringSignalUpdateTicket{49, "signal_UpdateTicket"};
inline constexpr SignalName stringSignalUpdateTicketDetailList{50, "signal_UpdateTicketDetailList"};
inline constexpr SignalName stringSignalGetTournamentDetailInGameUpdate{51, "signal_GetTournamentDetailInGameUpdate"};
inline constexpr SignalName stringSignalGetMultiDayTournyList{52, "signal_GetMultiDayTournyList"};
inline constexpr SignalName stringSignalGetLiveEventGroupList{53, "signal_GetLiveEventGroupList"};
inline constexpr SignalName stringSignalShowUserInfo{54, "signal_ShowUserInfo"};
inline constexpr SignalName stringSignalGameSetting{55, "signal_GameSetting"};
// The numbers jump from 56 to 140 after this entry. A new entry may take any number not yet in the
// list, such as 57; taking 56 again would compile and merge the two signals.
inline constexpr SignalName stringSignal_AII_CheckCard{56, "signal_AII_CheckCard"};
// The player's clubs changed: the club page, the home page's strip and the table list's club panel redraw.
inline constexpr SignalName stringSignalUpdateClubList{140, "signal_UpdateClubList"};
