import QtQuick
import Kit

Node {
    height: first.height

    SitAndGoTile { id: first; width: (parent.width - Theme.gap) / 2 }
    SitAndGoTile { anchors.right: parent.right; width: first.width }
}
