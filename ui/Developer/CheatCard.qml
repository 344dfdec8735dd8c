import QtQuick
import Kit

Tappable {
    behaviour: "gridItem_CheatCard"
    width: card.width
    height: card.height

    CardView { id: card; objectName: "_imageCard" }
    Icon { objectName: "_imageCheck"; anchors.right: parent.right; name: "check_circle"; size: 30; color: Theme.green }
}
