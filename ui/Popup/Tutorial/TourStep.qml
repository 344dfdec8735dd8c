import QtQuick
import Kit

// One step of a tour. It draws nothing itself. Its heading is the term with "_title" appended.
Node {
    property string term
    property string icon
    // Paths of objectNames; the spotlight takes in all of them.
    property var targets: []
    // Lights only the top of a tall target, which leaves room for the text.
    property real maxHeight: Theme.screenHeight
    readonly property int number: Array.prototype.indexOf.call(parent.children, this) + 1
    readonly property int count: parent.children.length

    objectName: "tutorialPageTemplete"
    behaviour: "TutorialPageTemplate"
}
