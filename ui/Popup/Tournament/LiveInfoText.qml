import QtQuick
import Kit

Node {
    behaviour: "Item_LiveEventInfoText"
    height: text.implicitHeight

    Paragraph { id: text; objectName: "_textEventInfo"; width: parent.width }
}
