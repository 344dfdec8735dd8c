import QtQuick
import Kit

Card {
    implicitHeight: 60
    radius: Theme.smallRadius
    color: Theme.raised

    Label { x: 20; height: parent.height; term: "common_showdown"; role: Theme.Strong }
}
