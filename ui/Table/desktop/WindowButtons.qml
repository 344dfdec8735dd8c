import QtQuick
import Kit

// A desktop table window's way back to the lobby, and the arrangement of every table window.
Row {
    objectName: "WindowButtons"
    property string behaviour: "WindowButtons"
    spacing: 10
    visible: false

    WindowButton { objectName: "_buttonLobby"; icon: "home"; term: "desktop_window_lobby" }
    WindowButton { objectName: "_buttonTile"; icon: "grid_view"; term: "desktop_window_tile" }
    WindowButton { objectName: "_buttonCascade"; icon: "filter_none"; term: "desktop_window_cascade" }
}
