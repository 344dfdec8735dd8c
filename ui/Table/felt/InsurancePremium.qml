import QtQuick
import Kit
import "../seats"

Node {
    behaviour: "InsurancePremium"

    SeatTag {
        objectName: "_textChips"
        height: 24
        maxWidth: 184
        padding: 20
        color: Theme.omaha
        label.anchors.horizontalCenterOffset: 10

        Icon { x: 6; anchors.verticalCenter: parent.verticalCenter; name: "security"; size: 18 }
    }
}
