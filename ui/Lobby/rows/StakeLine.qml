import QtQuick
import Kit

Node {
    height: first.height

    StakeTile { id: first; width: (parent.width - Theme.gap) / 2 }
    StakeTile { anchors.right: parent.right; width: first.width }
}
