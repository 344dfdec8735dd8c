import QtQuick
import Kit

// A club's mark: one of the built-in drawings, or the picture that its host uploaded. Code shows one of the two
// (ClubManager::SetClubMark); both are found by the names given here.
Item {
    id: mark

    property string behaviour
    property string atlasName: "_imageClubMark"
    property string pictureName: "_imageClubCustomMark"
    property int size: 88

    implicitWidth: size
    implicitHeight: size

    Rectangle { anchors.fill: parent; radius: mark.width * 0.25; color: Theme.raised }
    Picture { objectName: mark.atlasName; anchors.fill: parent; atlas: "club"; radius: mark.width * 0.25 }
    Picture { objectName: mark.pictureName; anchors.fill: parent; visible: false; crop: true; radius: mark.width * 0.25 }
}
