/*
 * Drives the tournament tabs as a player would: it switches from tournaments to Sit & Go, then
 * opens the record, schedule and ticket box popups in turn. The record popup is closed by its
 * button and the schedule by Escape, each gone before the next button is tapped.
 */
#include "engine/Stage.h"
#include "tools/drive/Driver.h"
#include "tournament/info/LobbyTournamentController.h"

#include <gtest/gtest.h>

// No scene places the tournament tabs, so this test puts them on the screen.
TEST(TournamentTabs, SwitchPanelsAndOpenTheirPopups) {
    Driver driver;
    // The lobby has to exist before the tabs can be placed in it, hence the sign-in first.
    driver.Run("include sign_in\n wait 1");
    // Inside the lobby, below the popups.
    auto* tabs = Instantiate<LobbyTournamentController>("Popup/Tournament/TourInfoTournamentTabs",
                                                        driver.Until("Veltrane_Lobby/Lobby"));
    tabs->Root().SetOffset({0, 200});
    // The tournaments text shows before any tap, so that panel is the one open at the start.
    driver.Run(R"(until "Tournaments are listed on the Tables page."
                  tap "Sit & Go"
                  until "Sit & Go games are listed on the Tables page."
                  gone "Tournaments are listed on the Tables page." 0)");
    // The text alone would not show that the controller's own record of the open panel moved with
    // it.
    EXPECT_EQ(tabs->GetPanelType(), LobbyTournamentController::E_PANEL_TYPE::Panel_SNG);

    // The results are five blank rows.
    driver.Run(R"(tap _buttonRecord
                  until TourRecordRow_4
                  gone TourRecordRow_5 0
                  wait 1
                  shot shots/tour_info_record.png
                  tap popup_instantiate_layer_TournamentRecordPopup/_buttonClose
                  gone popup_instantiate_layer_TournamentRecordPopup
                  tap _buttonSchedule
                  until "No tournaments are scheduled yet."
                  wait 1
                  shot shots/tour_info_schedule.png
                  key Escape
                  gone popup_instantiate_layer_TournamentSchedulePopup
                  tap _buttonTicketBox
                  until popup_instantiate_layer_TournamentTicketBoxPopup)");
}
