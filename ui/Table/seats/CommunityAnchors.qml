import QtQuick
import "../popups"
import "../popups/Emoticons.js" as Emoticons
import Kit

// Fills a seat's portrait. The emoticon covers it and the phrase rises above it.
Node {
    id: seat

    // 0 centres the phrase; with 1 and 2 it reaches to the right, with 3 to the left.
    property int anchorIndex: 0
    // A seat at the side whose phrase opens toward the middle, level with the portrait, between the rows of plates.
    property bool beside: false
    readonly property bool sideways: beside && anchorIndex >= 2
    readonly property int inward: anchorIndex === 3 ? -1 : 1

    behaviour: "CommunityController"

    // Made the first time a player sends one: most seats never show either.
    Deferred {
        objectName: "_emoticonPart"
        anchors.fill: parent
        visible: false

        Node {
            id: emoticon

            property alias number: face.number
            readonly property int count: Emoticons.all.length
            readonly property var motion: Emoticons.all[number].motion
            property real phase: 0

            objectName: "_emoticon"
            anchors.fill: parent
            visible: false

            Panel { anchors.fill: parent; radius: width / 2; color: Theme.raised }
            EmoticonFace {
                id: face

                readonly property real swing: Math.sin(emoticon.phase * Math.PI)

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -Math.abs(swing) * emoticon.motion.hop
                size: 80
                rotation: swing * emoticon.motion.tilt
                scale: 1 + Math.abs(swing) * emoticon.motion.swell
            }
            NumberAnimation { objectName: "Item_Emoji"; target: emoticon; property: "phase"; from: 0; to: 6; duration: 2700 }
        }
    }

    // A point at the tip of the bubble's tail, from which it grows.
    Marker {
        objectName: "_chatBubbleTip"
        x: seat.width / 2 + (seat.sideways ? seat.inward * (seat.width / 2 + 4) : 0)
        y: seat.sideways ? seat.height / 2 : 24
    }
    Deferred {
        objectName: "_chatBubblePart"
        visible: false

        Node {
            objectName: "_chatBubble"
            visible: false

            Panel {
                objectName: "_bubbleBody"
                x: seat.sideways ? (seat.inward > 0 ? 12 : -12 - width) : [-width / 2, -44, -44, 44 - width][seat.anchorIndex]
                y: seat.sideways ? -height / 2 - 14 : -height - 12
                width: Math.max(88, Math.min(seat.sideways ? 212 : 320, Math.ceil(phrase.implicitWidth) + 36))
                height: phrase.height + 20
                radius: Theme.radius
                color: Theme.text
                border.color: Theme.secondary

                Paragraph {
                    id: phrase
                    objectName: "_text_Chat"
                    x: 18
                    y: 10
                    width: parent.width - 2 * x
                    role: Theme.Strong
                    size: 24
                    color: Theme.textOnGold
                    centered: true
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            Panel {
                x: seat.sideways ? 13 * seat.inward - 7 : -7
                y: seat.sideways ? -7 : -20
                width: 14
                height: 14
                rotation: 45
                antialiasing: true
                color: Theme.text
            }
        }
    }
}
