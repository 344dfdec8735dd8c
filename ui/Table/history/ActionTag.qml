import QtQuick
import Kit

// The image of an action. It is drawn as a tag, so that it follows the language.
Rectangle {
    id: tag

    property string sprite
    readonly property var looks: ({
        HH_SB: ["hh_sb", Theme.line],
        HH_BB: ["hh_bb", Theme.line],
        HH_PB: ["hh_post", Theme.line],
        HH_AN: ["hh_ante", Theme.line],
        HH_F: ["action_fold_u", Theme.tagFold],
        HH_CH: ["action_check_u", Theme.teal],
        HH_C: ["action_call_u", Theme.tagCall],
        HH_B: ["action_bet_u", Theme.tagBet],
        HH_R: ["action_raise_u", Theme.orange],
        HH_A: ["action_allin_u", Theme.red]
    })
    readonly property var look: looks[sprite] ?? ["", Theme.clear]

    width: 96
    height: 32
    radius: height / 2
    color: look[1]

    Label { anchors.fill: parent; term: tag.look[0]; role: Theme.Small; centered: true }
}
