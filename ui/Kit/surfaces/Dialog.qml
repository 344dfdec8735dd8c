import QtQuick
import QtQuick.Layouts
import Kit

// A centred popup as tall as its content. Children are laid out in a column; `buttons` share the last line.
Popup {
    id: dialog

    property alias title: title.text
    property alias titleTerm: title.term
    property alias titleName: title.objectName
    property alias closeName: close.objectName
    property bool closable: true
    property alias titleExtras: extras.data
    property alias buttons: buttons.data
    property alias spacing: body.spacing
    property alias panel: panel
    property bool docked: false
    // The buttons' line keeps its place while its buttons are hidden, so that the panel does not move under a finger
    // when one appears.
    property bool keepsButtonLine: false
    default property alias content: body.data
    readonly property int padding: 32
    readonly property bool headed: closable || title.text !== ""

    rootData: Rectangle {
        id: panel
        x: (dialog.width - width) / 2
        // A docked panel reaches below the screen, which hides its lower corners.
        y: dialog.docked ? dialog.height - height + radius : Math.round((dialog.height - height) / 2)
        width: dialog.docked ? dialog.width : 624
        height: buttons.y + buttons.height + dialog.padding + (dialog.docked ? radius : 0)
        radius: Theme.dialogRadius
        color: Theme.card
        border.color: Theme.line

        Blocker {}
        Label {
            id: title
            objectName: "_textTitle"
            x: dialog.padding
            y: 20
            width: Math.min(implicitWidth, panel.width - x - extras.width - (dialog.closable ? 104 : 48))
            height: Theme.touchSize
            role: Theme.Title
        }
        Row {
            id: extras
            x: title.x + title.width + 20
            anchors.verticalCenter: title.verticalCenter
            spacing: Theme.gap
        }
        IconButton {
            id: close
            objectName: "_buttonClose"
            x: panel.width - width - 20
            y: 20
            visible: dialog.closable
            icon: "close"
            iconColor: Theme.secondary
        }
        ColumnLayout {
            id: body
            x: dialog.padding
            y: dialog.headed ? 104 : dialog.padding + Theme.gap
            width: panel.width - 2 * x
            spacing: 20
        }
        EqualRow {
            id: buttons
            x: body.x
            readonly property bool held: visibleChildren.length > 0 || (dialog.keepsButtonLine && children.length > 0)
            y: body.y + body.height + (held ? 36 : 0)
            width: body.width
            height: held ? Theme.buttonHeight : 0
        }
    }
}
