import QtQuick
import Kit

// One row of a rakeback settlement: the tick, who is owed and his role, and the amount to pay, which can be changed.
CardButton {
    id: row

    behaviour: "gridItem_ClubRakeback"
    width: parent ? parent.width : Theme.screenWidth
    height: 124
    radius: Theme.smallRadius

    CheckBox { id: tick; objectName: "_toggleCheck"; x: Theme.margin - 6; width: 56; anchors.verticalCenter: parent.verticalCenter; group: null }
    Tappable {
        objectName: "_buttonName"
        x: tick.x + tick.width + 6
        y: 14
        width: amount.x - x - Theme.gap
        height: 52

        Label { objectName: "_textNickname"; anchors.fill: parent; role: Theme.Strong }
    }
    Pill { objectName: "_imageMemberType"; label.objectName: "_textMemberType"; x: tick.x + tick.width + 6; y: 70; role: Theme.Small; visible: false }
    InputField { id: amount; objectName: "_inputRakeback"; x: row.width - width - Theme.margin; width: 220; anchors.verticalCenter: parent.verticalCenter; contentType: Theme.Decimal; limit: 12 }
    Panel { objectName: "_goDisable"; anchors.fill: parent; radius: row.radius; color: Theme.shade; visible: false }
}
