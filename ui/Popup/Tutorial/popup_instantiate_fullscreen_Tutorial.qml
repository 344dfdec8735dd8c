import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    behaviour: "TutorialPopup"
    scrimColor: Theme.clear

    // The lobby: six steps on the home page, three on the table list and three on the club page.
    Item {
        TourStep { term: "tutorial_profile"; targets: ["Lobby/_buttonProfile"] }
        TourStep { term: "tutorial_balance"; targets: ["Lobby/_buttonGoldShop", "Lobby/_buttonJewelShop"] }
        TourStep { term: "tutorial_shop"; targets: ["Lobby/_buttonShop"] }
        TourStep { term: "tutorial_menu"; targets: ["Lobby/_buttonMenu"] }
        TourStep { term: "tutorial_quick_seat"; targets: ["Lobby/_quickSeats"] }
        TourStep { term: "tutorial_tournaments"; targets: ["_mainController/_scroll"] }
        TourStep { term: "tutorial_games"; targets: ["_tableController/navigationList"] }
        TourStep { term: "tutorial_filter"; targets: ["Lobby/_goListTypeToggle", "Lobby/_btnFilter"] }
        TourStep { term: "tutorial_tables"; targets: ["_tableController/_pageList"]; maxHeight: 408 }
        TourStep { term: "tutorial_clubs"; targets: ["Lobby/_tabClubs"] }
        TourStep { term: "tutorial_create_club"; targets: ["ClubPage/_buttonCreateClub"] }
        TourStep { term: "tutorial_join_club"; targets: ["ClubPage/_buttonJoinClub"] }
    }
    // A new club's host, on its home: four steps.
    Item {
        TourStep { term: "tutorial_club_id"; targets: ["popup_instantiate_fullscreen_ClubMaster/_textClubName", "popup_instantiate_fullscreen_ClubMaster/_textClubID"] }
        TourStep { term: "tutorial_club_chips"; targets: ["popup_instantiate_fullscreen_ClubMaster/_chipCards"] }
        TourStep { term: "tutorial_club_games"; targets: ["popup_instantiate_fullscreen_ClubMaster/_buttonCreateGame"] }
        TourStep { term: "tutorial_club_manage"; targets: ["popup_instantiate_fullscreen_ClubMaster/_goBtnMenu"] }
    }

    Blocker { objectName: "btn_Background" }
    Node {
        objectName: "tutorialActionController"
        behaviour: "TutorialActionController"
        anchors.fill: parent

        Spotlight { id: spot; objectName: "spotlightArea"; anchors.fill: parent }
        TourTextBox { objectName: "snapTextBox"; spotlight: spot }
    }

    TourCard {
        objectName: "page_Start"
        sprite: "brand/logo"
        heading.term: "tutorial_start_title"
        body.term: "tutorial_start"

        Button { objectName: "btn_Start"; term: "tutorial_begin"; kind: Theme.Primary; Layout.fillWidth: true }
    }
    TourCard {
        objectName: "popup_End"
        icon: "celebration"
        heading.term: "tutorial_end_title"
        body.term: "tutorial_end"

        Button { objectName: "btn_Finish"; term: "tutorial_play"; kind: Theme.Primary; Layout.fillWidth: true }
    }
    TourCard {
        objectName: "page_ClubDetail"
        icon: "lightbulb"
        heading.objectName: "text_ClubDetailTitle"
        body.objectName: "text_ClubDetailContext"

        Label { role: Theme.Caption; color: Theme.gold; centered: true; term: "tutorial_tap"; Layout.fillWidth: true }
    }
    Node {
        objectName: "popup_Skip"
        anchors.fill: parent

        Blocker {}
        TourCard {
            visible: true
            heading.term: "tutorial_skip_ask_title"
            body.term: "tutorial_skip_ask"

            EqualRow {
                Button { objectName: "btn_SkipCancel"; term: "common_cancel" }
                Button { objectName: "btn_SkipConfirm"; term: "tutorial_skip"; kind: Theme.Primary }
            }
        }
    }
}
