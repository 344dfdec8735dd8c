import QtQuick
import Kit

// A line of card views that all have one name.
Row {
    id: line

    property string name
    property int count: 5
    property int cardWidth: 48

    height: Math.round(cardWidth * 1.4)
    spacing: 3

    Repeater { model: line.count; CardView { objectName: line.name; width: line.cardWidth } }
}
