import QtQuick
import Kit

// The slots of a seat and the cards that code lays on them. The origin is the centre of the middle row.
Node {
    id: board

    property real cardWidth: 88
    property real cardGap: 8
    property real handY: 0
    property real handScale: 1
    // The near seat has larger labels.
    property bool near: false
    // How many of the hand's places are drawn at most: a longer hand shows none.
    property int handPlaces: 0
    readonly property real cardHeight: Math.round(cardWidth * 1.4)
    // Between the rows there is room for a row's score, which must not cover the cards' corners.
    readonly property real scoreHeight: 22
    readonly property real rowPitch: cardHeight + scoreHeight + 2

    behaviour: "OFCSeatCards"

    Repeater {
        model: 13

        Rectangle {
            required property int index
            readonly property int row: index < 3 ? 0 : index < 8 ? 1 : 2

            objectName: "_cardDeckPos"
            x: (index - [1, 5, 10][row]) * (board.cardWidth + board.cardGap) - width / 2
            y: Math.round((row - 1) * board.rowPitch - height / 2)
            width: board.cardWidth
            height: board.cardHeight
            radius: width * 0.11
            color: Qt.alpha(Theme.page, 0.22)
            border.color: Theme.feltLine
            border.width: 1

            Marker { objectName: "Raised"; x: parent.width / 2; y: parent.height / 2 - 8; scale: 1.08 }
        }
    }
    Node {
        id: hand

        property int count: 0
        readonly property bool fanned: count > 5
        readonly property real step: fanned ? ({14: 48.5, 15: 45.3, 16: 42.5}[count] ?? 40)
                                            : (board.cardWidth + board.cardGap) * board.handScale

        objectName: "_hand"
        // A fantasy-land hand starts 256 left of this origin and is centred at 14 to 17 cards.
        x: fanned ? -60 : 0
        y: board.handY + (fanned ? 22 : 0)

        Repeater {
            model: 17

            Node {
                id: place

                required property int index

                x: hand.fanned ? index * hand.step - 256 : (index - (hand.count - 1) / 2) * hand.step

                Rectangle {
                    anchors.centerIn: parent
                    width: board.cardWidth
                    height: board.cardHeight
                    visible: hand.count <= board.handPlaces && place.index < hand.count
                    radius: width * 0.11
                    color: Theme.card
                }
                Marker { objectName: "_dealCardDeckPos"; scale: hand.fanned ? 0.76 : board.handScale }
                Marker { objectName: "_choicePos"; y: -16; scale: hand.fanned ? 0.8 : board.handScale }
            }
        }
    }
    Repeater {
        model: 4

        Marker { required property int index; objectName: "_goDiscardPos"; x: -320 + index % 2 * 48; y: -22 + Math.floor(index / 2) * 66; scale: 0.5 }
    }

    Repeater { model: 13; CardView { objectName: "_boardCard"; behaviour: "OFCCard"; width: board.cardWidth; visible: false } }
    Repeater { model: 4; CardView { objectName: "_discardCard"; behaviour: "OFCCard"; width: board.cardWidth; visible: false } }
    Repeater { model: 17; CardView { objectName: "_ofcCard"; behaviour: "OFCCard"; width: board.cardWidth; visible: false } }

    Repeater {
        model: 3

        // The row's label: its text in two colours from top to bottom, with an outline, as its hand class gives them.
        Item {
            id: label

            required property int index
            property string behaviour: "OFCScore"
            property color gradientTop: Theme.text
            property color gradientBottom: Theme.text
            property color outline: Theme.page

            objectName: "_rowScore"
            x: -Math.round(width / 2)
            y: (index - 1) * board.rowPitch + board.cardHeight / 2 + 1
            z: 50
            width: Math.ceil(score.implicitWidth) + 8
            height: board.scoreHeight
            visible: false

            // Stands for the text, which the picture below draws.
            Label { id: score; objectName: "_textScore"; anchors.centerIn: parent; role: Theme.Small; size: 18; color: "transparent" }
            Canvas {
                id: painted

                anchors.fill: parent
                onPaint: {
                    const context = getContext("2d")
                    context.reset()
                    context.font = `${score.font.weight >= Font.DemiBold ? "bold" : "normal"} ${score.font.pixelSize}px "${score.font.family}"`
                    context.textAlign = "center"
                    context.textBaseline = "middle"
                    const fill = context.createLinearGradient(0, height / 2 - score.font.pixelSize / 2, 0, height / 2 + score.font.pixelSize / 2)
                    fill.addColorStop(0, label.gradientTop)
                    fill.addColorStop(1, label.gradientBottom)
                    context.lineJoin = "round"
                    context.lineWidth = 4
                    context.strokeStyle = label.outline
                    context.strokeText(score.text, width / 2, height / 2)
                    context.fillStyle = fill
                    context.fillText(score.text, width / 2, height / 2)
                }
                Connections {
                    target: label
                    function onGradientTopChanged() { painted.requestPaint() }
                    function onGradientBottomChanged() { painted.requestPaint() }
                    function onOutlineChanged() { painted.requestPaint() }
                    function onWidthChanged() { painted.requestPaint() }
                }
                Connections { target: score; function onTextChanged() { painted.requestPaint() } }
            }
        }
    }
}
