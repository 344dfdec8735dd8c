import QtQuick
import QtQuick.Layouts
import Kit

// The period of a club list: three preset days, a calendar range, and the first and last day it covers.
VStack {
    behaviour: "PeriodPicker"
    spacing: 8

    HStack {
        Layout.fillWidth: true
        spacing: Theme.gap

        Segments {
            objectName: "_togglePresets"
            Layout.fillWidth: true

            Segment { objectName: "_togglePreset" }
            Segment { objectName: "_togglePreset" }
            Segment { objectName: "_togglePreset" }
        }
        IconButton { objectName: "_buttonCalendar"; icon: "calendar_month" }
    }
    HStack {
        Layout.fillWidth: true
        spacing: 8

        Icon { name: "date_range"; size: 28; color: Theme.secondary }
        Label { objectName: "_textFrom"; role: Theme.Caption; color: Theme.secondary }
        Label { text: "~"; role: Theme.Caption; color: Theme.secondary }
        Label { objectName: "_textTo"; role: Theme.Caption; color: Theme.secondary; Layout.fillWidth: true }
    }
}
