import QtQuick
import Kit

Node {
    property alias amount: amount

    behaviour: "AcquiredChipsFX"
    visible: false

    SeatTag { id: amount; objectName: "_textAcquiredChips"; centreY: 8; height: 30; maxWidth: 160; color: Theme.gold; label.size: 22 }
    Marker { objectName: "_mySeatEnd"; y: -6 }
    Marker { objectName: "_otherSeatEnd" }
}
