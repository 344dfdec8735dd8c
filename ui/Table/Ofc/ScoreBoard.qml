import QtQuick
import Kit

// A column for each display seat; of three, the near player has the middle one.
Node {
    id: scores

    readonly property bool three: near.visible && second.visible && third.visible

    behaviour: "OFCScoreBoard"
    width: Theme.screenWidth

    ScoreColumn { id: near; narrow: scores.three; place: narrow ? 0 : second.visible ? 0.5 : -0.5 }
    ScoreColumn { id: second; narrow: scores.three; place: narrow ? -1 : -0.5 }
    ScoreColumn { id: third; narrow: scores.three; place: narrow ? 1 : 0.5 }
}
