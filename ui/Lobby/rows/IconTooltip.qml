import QtQuick
import Kit

Panel {
    objectName: "_goIconTootip"
    // How far above the pressed icon's centre the tooltip's centre goes, as a share of the screen's height; 0 puts it
    // just above the icon.
    property real screenShare: 0
    behaviour: "IconTooltip"
    x: Theme.margin
    width: parent.width - 2 * Theme.margin
    height: tip.height + 2 * Theme.gap
    visible: false
    radius: Theme.smallRadius
    color: Theme.raised

    Paragraph {
        id: tip
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        role: Theme.Caption
        color: Theme.text
        centered: true
        term: "lobby_bubble_protection_tip"
    }
}
