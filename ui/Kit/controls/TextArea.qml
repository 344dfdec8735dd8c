import QtQuick
import Kit
import "Fields.js" as Fields

// Several lines of input. Return starts a new line.
FieldFrame {
    id: field

    property alias text: edit.text
    property alias readOnly: edit.readOnly

    editor: edit
    implicitHeight: 220
    hint.x: view.x
    hint.y: view.y
    hint.width: view.width
    hint.wrapMode: Text.Wrap

    Flickable {
        id: view
        x: Theme.margin
        y: 20
        width: field.width - 2 * x
        height: field.height - 2 * y
        contentHeight: edit.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TextEdit {
            id: edit

            property string reported

            width: view.width
            height: Math.max(implicitHeight, view.height)
            enabled: field.interactable
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.text
            selectionColor: Theme.gold
            selectedTextColor: Theme.textOnGold
            font.pixelSize: Theme.fontSize(Theme.Body)
            // What a player types may join characters (emoji sequences, marks), which only shaping draws.
            font.preferShaping: true
            selectByMouse: true
            activeFocusOnTab: true
            Keys.onTabPressed: Fields.focusNext(edit, true)
            Keys.onBacktabPressed: Fields.focusNext(edit, false)
            onEditingFinished: field.editingEnded(text)
            onTextChanged: {
                const excess = field.limit > 0 ? length - field.limit : 0
                if (excess > 0) {
                    // What was just typed or pasted ends at the cursor.
                    const end = cursorPosition >= excess ? cursorPosition : length
                    remove(end - excess, end)
                }
                if (reported !== text) {
                    reported = text
                    field.changed(text)
                }
            }
            onCursorRectangleChanged: {
                const lowest = cursorRectangle.y + cursorRectangle.height - view.height
                view.contentY = Math.max(0, lowest, Math.min(view.contentY, cursorRectangle.y))
            }
        }
    }
}
