import QtQuick
import QtQuick.Layouts
import Kit

Dialog {
    id: calendar

    readonly property int cell: 80

    behaviour: "CalendarPopup"
    titleTerm: "calendar_title"
    spacing: Theme.gap

    HStack {
        spacing: 0
        IconButton { objectName: "_buttonYearPrev"; icon: "chevron_left" }
        Label { objectName: "_textYear"; role: Theme.Heading; centered: true; Layout.preferredWidth: 110 }
        IconButton { objectName: "_buttonYearNext"; icon: "chevron_right" }
        Spacer {}
        IconButton { objectName: "_buttonMonthPrev"; icon: "chevron_left" }
        Label { objectName: "_textMonth"; role: Theme.Heading; centered: true; Layout.preferredWidth: 110 }
        IconButton { objectName: "_buttonMonthNext"; icon: "chevron_right" }
    }
    Row {
        Repeater {
            model: ["sun", "mon", "tue", "wed", "thu", "fri", "sat"]

            Label {
                required property string modelData
                width: calendar.cell
                role: Theme.Caption
                centered: true
                term: "common_day_" + modelData
            }
        }
    }
    ToggleGroup {
        objectName: "_toggleGroup"
        implicitHeight: 6 * (calendar.cell - 8)

        Repeater {
            model: 42

            Toggle {
                id: day

                required property int index
                property alias label: label

                objectName: "_toggleDay"
                x: index % 7 * calendar.cell + 6
                y: Math.floor(index / 7) * (calendar.cell - 8)
                width: calendar.cell - 12
                height: width
                radius: width / 2
                fill: checked ? Theme.gold : Theme.clear

                Label {
                    id: label
                    anchors.fill: parent
                    centered: true
                    color: day.checked ? Theme.textOnGold : Theme.text
                }
            }
        }
    }
    Paragraph { objectName: "_textMsg"; role: Theme.Caption; centered: true }
}
