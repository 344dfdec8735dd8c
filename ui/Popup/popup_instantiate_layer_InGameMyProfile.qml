import QtQuick
import QtQuick.Layouts
import "../Profile"
import Kit

MiniProfile {
    behaviour: "InGameMyProfilePopup"

    VStack {
        Layout.fillWidth: true
        spacing: 0

        Label { term: "profile_this_table"; role: Theme.Strong; color: Theme.secondary; size: 22; Layout.bottomMargin: 6 }
        LabelledValue { term: "profile_total_buyin"; valueName: "_textBuyIn" }
        LabelledValue { term: "profile_winloss"; valueName: "_textWinloss" }
    }
    Panel {
        Layout.fillWidth: true
        implicitHeight: 84
        radius: Theme.smallRadius

        HStack {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin

            Label { term: "profile_balance"; color: Theme.secondary; Layout.fillWidth: true }
            Mark { objectName: "_imageBalance" }
            Label { objectName: "_textTotalBalance"; role: Theme.Strong }
        }
    }
}
