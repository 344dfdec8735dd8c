import QtQuick
import Kit

// Every sprite of the card atlas.
Panel {
    anchors.fill: parent
    color: Theme.feltCentre

    readonly property var suits: ["clover", "diamond", "heart", "spade"]
    readonly property var numbers: ["ace", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "jack", "queen", "king"]
    readonly property var designs: ["variation_0", "variation_1", "variation_2", "variation_3", "multi_omaha"]

    Flow {
        anchors.fill: parent

        Repeater {
            model: 52 * 5
            PlayingCard {
                width: index < 52 * 3 ? 55 : index < 52 * 4 ? 45 : 27
                sprite: suits[Math.floor(index / 13) % 4] + "_" + numbers[index % 13] + "_" + designs[Math.floor(index / 52)]
            }
        }
    }
    Row {
        anchors.centerIn: parent

        Repeater {
            model: 4
            PlayingCard { width: 96; sprite: "card_back_variation_" + index }
        }
        PlayingCard { width: 96; sprite: "spade_queen_variation_0" }
        PlayingCard { width: 96; sprite: "clover_ten_variation_0"; dimmed: true }
        PlayingCard { width: 96; sprite: "back_back_variation_2" }
    }
}
