import QtQuick
import Kit

// Which of `count` pages is shown. A single page has no dot, unless `showsAlone` is set.
Row {
    id: dots

    property string behaviour
    property int count: 0
    property int index: 0
    property bool showsAlone: false

    spacing: 8

    Repeater {
        model: dots.count > 1 || (dots.showsAlone && dots.count === 1) ? dots.count : 0

        Rectangle {
            required property int index

            width: index === dots.index ? 28 : 10
            height: 10
            radius: 5
            color: Theme.text
            opacity: index === dots.index ? 1 : Theme.disabledOpacity
        }
    }
}
