import QtQuick
import QtQuick.Layouts
import Kit

// A caption with its value on the right and the slider under them. Name the slider and the value by their
// objectNames.
VStack {
    property alias term: line.term
    property alias valueName: line.valueName
    property alias sliderName: slider.objectName
    property alias valueColor: line.valueColor

    spacing: 0

    LabelledValue { id: line; valueColor: Theme.gold }
    Slider { id: slider }
}
