import QtQuick
import Kit

// For developers only, so its texts are not translated.
Dialog {
    behaviour: "ZonePanel"
    title: "Zone"

    EqualRow {
        Button { objectName: "_buttonZone"; text: "Test 1" }
        Button { objectName: "_buttonZone"; text: "Test 2" }
        Button { objectName: "_buttonZone"; text: "QA" }
    }
    EqualRow {
        Button { objectName: "_buttonZone"; text: "Check" }
        Button { objectName: "_buttonZone"; text: "Real"; kind: Theme.Primary }
    }
    Label { text: "Developer login servers"; role: Theme.Caption }
    EqualRow {
        Button { objectName: "_buttonServer"; kind: Theme.Outline }
        Button { objectName: "_buttonServer"; kind: Theme.Outline }
    }
    EqualRow {
        Button { objectName: "_buttonServer"; kind: Theme.Outline }
        Button { objectName: "_buttonServer"; kind: Theme.Outline }
    }
}
