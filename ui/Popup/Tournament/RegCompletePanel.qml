import QtQuick
import QtQuick.Layouts
import Kit

// Registered: the tournament and the time left to its start, or the wait for the host.
VStack {
    behaviour: "Confirm_CompletePanel"
    spacing: 16

    Label { objectName: "_textTitle"; role: Theme.Title; Layout.fillWidth: true; Layout.preferredHeight: 64 }
    Label { objectName: "_textTourName"; role: Theme.Heading; color: Theme.gold; Layout.fillWidth: true; centered: true }
    Paragraph { objectName: "_textMessage"; centered: true }
}
