import QtQuick
import QtQuick.Layouts
import Kit

// Hangs from the toolbar, over the list.
Node {
    component Check: CheckBox { objectName: "_check"; width: parent.width / 2; group: null }
    component Section: Column {
        objectName: "_section"
        Layout.fillWidth: true

        Label { objectName: "_textSection"; width: parent.width; height: 40; role: Theme.Caption }
        Grid {
            width: parent.width
            columns: 2

            Check {}
            Check {}
            Check {}
            Check {}
        }
    }

    behaviour: "ListFilterPanel"
    visible: false

    Blocker { objectName: "_buttonOutside"; color: Theme.scrim }
    Card {
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * x
        height: body.height + 2 * body.y
        radius: Theme.dialogRadius
        border { color: Theme.line; width: 1 }

        Blocker {}
        VStack {
            id: body
            x: 32
            y: 28
            width: parent.width - 2 * x

            Label { role: Theme.Title; term: "filter_title"; Layout.bottomMargin: 4 }
            Section {}
            Section {}
            Section {}
            EqualRow {
                Layout.topMargin: Theme.gap

                Button { objectName: "_buttonCancel"; term: "common_cancel" }
                Button { objectName: "_buttonSave"; term: "common_save"; kind: Theme.Primary }
            }
        }
    }
}
