import QtQuick
import QtQuick.Layouts
import Kit

// What InputField and TextArea share: the box, the placeholder and the signals.
Rectangle {
    id: field

    property string behaviour
    property Item editor
    property bool interactable: true
    property bool invalid: false
    // The most characters it takes; 0 is no limit.
    property int limit: 0
    property alias hint: hint
    property alias placeholder: hint.text
    property alias placeholderTerm: hint.term
    signal changed(string text)
    signal submitted(string text)
    signal editingEnded(string text)

    function focusEditor() {
        editor.forceActiveFocus()
        editor.cursorPosition = editor.length
    }

    Layout.fillWidth: true
    implicitWidth: 400
    implicitHeight: 84
    radius: Theme.smallRadius
    color: Theme.page
    opacity: interactable ? 1 : Theme.disabledOpacity
    border.width: 2
    border.color: invalid ? Theme.badge : editor.activeFocus ? Theme.gold
                : area.containsMouse && interactable ? Theme.muted : Theme.line
    // A hidden field must neither take keys nor keep its cursor blinking.
    onVisibleChanged: if (!visible) editor.focus = false

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.IBeamCursor
        onClicked: if (field.interactable) field.focusEditor()
    }
    Label {
        id: hint
        visible: field.editor.length === 0 && field.editor.preeditText === ""
        color: Theme.muted
    }
}
