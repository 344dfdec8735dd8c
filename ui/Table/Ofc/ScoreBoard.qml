import QtQuick
import Kit

// Each display seat's points stand at that seat: beside the middle and bottom rows of a full-width board, and under
// the board of either opponent of three.
Node {
    id: scores

    // Set from the table.
    property int seatCount: 2
    readonly property bool three: seatCount === 3

    behaviour: "OFCScoreBoard"
    anchors.fill: parent

    SeatPoints { x: 710 - width; y: 824 }
    SeatPoints { stacked: !scores.three; x: scores.three ? 182 - width / 2 : 710 - width; y: scores.three ? 556 : 294 }
    SeatPoints { stacked: false; x: 538 - width / 2; y: 556 }
}
