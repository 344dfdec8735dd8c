import QtQuick
import Kit

// The origin is the centre of the middle row.
Node {
    id: controls

    property real rowPitch: 0

    behaviour: "FantasyLandController"
    visible: false

    Label { x: -200; y: -230; width: 400; term: "ofc_hint_fantasy"; role: Theme.Caption; size: 20; color: Theme.text; centered: true; fit: true }
    Repeater {
        model: 3

        Node {
            required property int index

            x: 250
            y: (index - 1) * controls.rowPitch

            IconButton { objectName: "_imageConfirmBtn"; y: -64; width: 88; height: 60; radius: Theme.smallRadius; icon: "check"; iconSize: 38; iconColor: Theme.textOnGold; fill: Theme.gold }
            IconButton { objectName: "_imageCancelBtn"; y: 4; width: 88; height: 60; radius: Theme.smallRadius; icon: "undo"; iconSize: 34; fill: Theme.plate }
        }
    }

    component Key: Tappable {
        property alias term: caption.term
        property alias textColor: caption.color

        height: 54
        radius: 12
        fill: Theme.raised

        Label {
            id: caption
            anchors.fill: parent
            anchors.margins: 2
            role: Theme.Small
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
            elide: Text.ElideNone
            centered: true
        }
    }

    Key { objectName: "_goSuitsBtn"; x: -352; y: 224; width: 72; term: "ofc_sort_suits"; textColor: Theme.gold; fill: Theme.clear; border.color: Theme.line; border.width: 2 }
    Key { objectName: "_goRankBtn"; x: -352; y: 224; width: 72; term: "ofc_sort_ranks"; textColor: Theme.gold; fill: Theme.clear; border.color: Theme.line; border.width: 2 }
    EqualRow {
        x: -274
        y: 224
        width: 626
        spacing: 4

        Repeater {
            model: ["onepair", "twopair", "3ofakind", "straight", "flush", "fullhouse", "4ofakind", "straightflush", "royalflush"]

            Key { required property string modelData; objectName: "_imageJokboBtn"; term: "handrank_" + modelData }
        }
    }
}
