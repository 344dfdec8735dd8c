import QtQuick
import Kit

EqualRow {
    behaviour: "ClubButtons"

    Button { objectName: "_buttonCreateClub"; kind: Theme.Outline; icon: "add"; term: "lobby_create_club" }
    Button { objectName: "_buttonJoinClub"; kind: Theme.Outline; icon: "search"; term: "lobby_join_club" }
}
