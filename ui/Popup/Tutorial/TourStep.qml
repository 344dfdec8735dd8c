import QtQuick
import Kit

// One step of a tour. It draws nothing itself.
Node {
    property string term
    // Paths of objectNames; the spotlight takes in all of them.
    property var targets: []
    // Lights only the top of a tall target, which leaves room for the text.
    property real maxHeight: Theme.screenHeight

    objectName: "tutorialPageTemplete"
    behaviour: "TutorialPageTemplate"
}
