import QtQuick
import QtQuick.Layouts
import Kit

// The choice of game as one card over the list; the strip of game tabs above the pages offers the same choice.
Node {
    // In the order of the game types.
    component Game: Button { Layout.fillWidth: true }

    visible: false

    Blocker { color: Theme.scrim }
    Card {
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * x
        height: body.height + 2 * body.y
        radius: Theme.dialogRadius
        border { color: Theme.line; width: 1 }

        Blocker {}
        IconButton { objectName: "_buttonGameSelectClose"; x: parent.width - width - 12; y: 12; icon: "close" }
        VStack {
            id: body
            x: 32
            y: 28
            width: parent.width - 2 * x

            Label { role: Theme.Title; term: "lobby_game_select"; Layout.bottomMargin: 4 }
            Game { objectName: "_buttonGame"; term: "lobby_holdem" }
            Game { objectName: "_buttonGame"; term: "lobby_omaha" }
            Game { objectName: "_buttonGame"; term: "common_ofc" }
            Game { objectName: "_buttonGame"; term: "common_sng" }
            Game { objectName: "_buttonGame"; term: "common_mtt" }
        }
    }
}
