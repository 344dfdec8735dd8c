/*
 * Turns each typed call into one call of Open with a popup type, a template path and, where there
 * are any, named arguments. Nothing is kept here between calls, and nothing comes back to the
 * caller except through the callback that the MTT openers hand on. Overloads of one name share the
 * type and the path and differ in the keys they fill, so the keys tell the popup which kind of
 * tournament it was given. The keys are plain strings that the compiler can't match with their
 * readers: rename one here and its reader must change with it.
 */
#include "framework/popups/PopupOpeners.h"

#include "protocol/club/ClubGameMessages.h"
#include "protocol/tournament/TournamentRecords.h"

// The tournament filter has no screen of its own, and no scene places the tabs that offer it: its opener finds no
// template and opens nothing.

void PopupOpeners::ShowMTTInformationPopup(const _s_list_info& tourInfo, TournamentInformationPanel panel,
                                           OnTournamentState onState) {
    // onState is moved from here, so code added after this call must not use it.
    Open(PopupType::Tournament_MTT_Information, "Tournament/popup_instantiate_fullscreen_Tournament_MTT_Information",
         {{"tour_info", tourInfo}, {"panel", panel}, {"on_state", std::move(onState)}});
}

void PopupOpeners::ShowMTTInformationPopup(int32_t clubNo, const _s_club_list_info& clubInfo,
                                           TournamentInformationPanel panel, OnTournamentState onState) {
    // The club form fills club_no and club_info and leaves tour_info out; panel and on_state are
    // the same in both forms.
    Open(PopupType::Tournament_MTT_Information, "Tournament/popup_instantiate_fullscreen_Tournament_MTT_Information",
         {{"club_no", clubNo}, {"club_info", clubInfo}, {"panel", panel}, {"on_state", std::move(onState)}});
}

void PopupOpeners::ShowSNGInformationPopup(const _s_list_info& tourData) {
    // The same record type travels as tour_data here but as tour_info to the MTT popup, so the two
    // keys can't be swapped.
    Open(PopupType::Tournament_SNG_Information, "Tournament/popup_instantiate_fullscreen_Tournament_SNG_Information",
         {{"tour_data", tourData}});
}

void PopupOpeners::ShowSNGInformationPopup(const _s_club_list_info& clubTourData) {
    Open(PopupType::Tournament_SNG_Information, "Tournament/popup_instantiate_fullscreen_Tournament_SNG_Information",
         {{"club_tour_data", clubTourData}});
}

void PopupOpeners::ShowTournamentTicketBoxPopup() {
    Open(PopupType::Tournament_TicketBox, "Tournament/popup_instantiate_layer_TournamentTicketBoxPopup");
}

void PopupOpeners::ShowTournamentSchedulePopup() {
    Open(PopupType::Tournament_Schedule, "Tournament/popup_instantiate_layer_TournamentSchedulePopup");
}

void PopupOpeners::ShowTournamentFilterPopup() {
    Open(PopupType::Tournament_Filter, "Tournament/popup_instantiate_layer_TournamentFilterPopup");
}

void PopupOpeners::ShowTournamentRecordPopup() {
    Open(PopupType::Tournament_Record, "Tournament/popup_instantiate_layer_TournamentRecordPopup");
}

void PopupOpeners::ShowTournamentConfirmPopup(int32_t panelType, int32_t tourNo, const QString& tourName,
                                              int32_t tourTime) {
    // The isReEntry key is absent here, not false; the other two forms set it.
    Open(PopupType::Tournament_Confirm, "Tournament/popup_instantiate_layer_TournamentConfirmPopup",
         {{"panel_type", panelType}, {"tour_no", tourNo}, {"tour_name", tourName}, {"tour_time", tourTime}});
}

void PopupOpeners::ShowTournamentConfirmPopup(int32_t panelType, const _s_list_info& tourData, bool isReEntry) {
    Open(PopupType::Tournament_Confirm, "Tournament/popup_instantiate_layer_TournamentConfirmPopup",
         {{"panel_type", panelType}, {"tour_data", tourData}, {"isReEntry", isReEntry}});
}

void PopupOpeners::ShowTournamentConfirmPopup(int32_t panelType, int32_t clubNumber,
                                              const _s_club_list_info& clubTourData, const QString& tourName,
                                              int32_t tourTime, bool isReEntry) {
    // Beside the club record, the name and the time are passed as values of their own, under the
    // same keys as in the first form.
    Open(PopupType::Tournament_Confirm, "Tournament/popup_instantiate_layer_TournamentConfirmPopup",
         {{"panel_type", panelType},
          {"club_number", clubNumber},
          {"club_tour_data", clubTourData},
          {"tour_name", tourName},
          {"tour_time", tourTime},
          {"isReEntry", isReEntry}});
}

void PopupOpeners::ShowTournamentPayOutPopup(int32_t panelType) {
    Open(PopupType::Tournament_PayOut, "Tournament/popup_instantiate_fullscreen_Tournament_PayOuts",
         {{"panel_type", panelType}});
}

void PopupOpeners::ShowTournamentLiveEventPopup() {
    Open(PopupType::Tournament_LiveEvent, "Tournament/popup_instantiate_fullscreen_QYLLIVE");
}

void PopupOpeners::ShowTournamentLeaderBoardPopup(int32_t tlbNo) {
    Open(PopupType::Tournament_LeaderBoard, "Tournament/popup_instantiate_fullscreen_TournamentLeaderBoards",
         {{"tlbNo", tlbNo}});
}

void PopupOpeners::ShowRakeRacePopup(int32_t smallBlind) {
    // The path has no Tournament/ folder, unlike the others here, and the small blind goes under
    // the short key sb.
    Open(PopupType::RakeRace, "popup_instantiate_fullscreen_RakeRace", {{"sb", smallBlind}});
}

void PopupOpeners::ShowTournamentEnterPopup(const QString& tourName, int32_t panelType) {
    // The key is tourname, without the underscore of the confirm popup's tour_name.
    Open(PopupType::TournamentEnter, "Tournament/popup_instantiate_layer_TournamentStartPopup",
         {{"tourname", tourName}, {"panel_type", panelType}});
}
