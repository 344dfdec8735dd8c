import QtQuick
import Kit
import "Fields.js" as Fields

// One line of input. Children go at its right end (a button, a unit).
FieldFrame {
    id: field

    property alias text: input.text
    property alias icon: icon.name
    // A money mark ("jewel", "gold" ...) in place of the icon, for an amount of that money.
    property alias mark: mark.sprite
    property alias readOnly: input.readOnly
    property alias horizontalAlignment: input.horizontalAlignment
    property int contentType: Theme.AnyText
    property bool masked: contentType === Theme.Password || contentType === Theme.Pin
    default property alias trailing: trailing.data

    editor: input
    hint.x: input.x
    hint.width: input.width
    hint.height: height
    hint.horizontalAlignment: input.horizontalAlignment

    children: [
        Icon { id: icon; x: 20; height: field.height; size: 36; color: Theme.secondary },
        Mark { id: mark; x: 20; y: (field.height - height) / 2; width: 36; height: 36; sprite: ""; visible: sprite !== "" },
        TextInput {
            id: input
            x: icon.name || mark.sprite ? 68 : Theme.margin
            width: trailing.x - x - Theme.gap
            height: field.height
            enabled: field.interactable
            clip: contentWidth > width
            color: Theme.text
            selectionColor: Theme.gold
            selectedTextColor: Theme.textOnGold
            font.pixelSize: Theme.fontSize(Theme.Body)
            // What a player types may join characters (emoji sequences, marks), which only shaping draws.
            font.preferShaping: true
            verticalAlignment: TextInput.AlignVCenter
            selectByMouse: true
            activeFocusOnTab: true
            maximumLength: field.limit > 0 ? field.limit : 32767
            echoMode: field.masked ? TextInput.Password : TextInput.Normal
            passwordCharacter: "•"
            inputMethodHints: {
                switch (field.contentType) {
                case Theme.Integer:
                case Theme.Pin: return Qt.ImhDigitsOnly
                case Theme.Decimal:
                case Theme.Amount: return Qt.ImhFormattedNumbersOnly
                case Theme.Email: return Qt.ImhEmailCharactersOnly
                default: return Qt.ImhNone
                }
            }
            validator: RegularExpressionValidator {
                regularExpression: {
                    switch (field.contentType) {
                    case Theme.Integer:
                    case Theme.Pin: return /[0-9]*/
                    case Theme.Decimal: return /[0-9]*\.?[0-9]{0,2}/
                    case Theme.Amount: return /[0-9,]*\.?[0-9]*/
                    case Theme.Alphanumeric: return /[A-Za-z0-9]*/
                    case Theme.Email: return /\S*/
                    default: return /.*/
                    }
                }
            }
            Keys.onTabPressed: Fields.focusNext(input, true)
            Keys.onBacktabPressed: Fields.focusNext(input, false)
            // A field that only shows a text shows it from its start.
            onTextChanged: {
                if (readOnly)
                    cursorPosition = 0
                field.changed(text)
            }
            onAccepted: field.submitted(text)
            onEditingFinished: field.editingEnded(text)
        },
        Row {
            id: trailing
            x: field.width - width - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
        }
    ]
}
