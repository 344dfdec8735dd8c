import QtQuick
import Kit

Node {
    anchors.fill: parent

    TouchArea { objectName: "under"; anchors.fill: parent }
    VStack {
        width: 600

        Button { objectName: "button"; text: "Go" }
        Label { objectName: "label" }
        Segments {
            objectName: "group"

            Segment { objectName: "first"; checked: true }
            Segment { objectName: "second" }
        }
        InputField { objectName: "amount"; contentType: Theme.Decimal; limit: 6 }
        TextArea { objectName: "note"; limit: 5 }
        Slider { objectName: "slider" }
        RangeSlider { objectName: "range"; to: 10; step: 1; low: 10; high: 10 }
        Dropdown { objectName: "dropdown"; options: ["One", "Two", "Three"] }
        Picture { objectName: "picture" }
    }
    Slider { objectName: "upright"; x: 620; vertical: true; to: 10; step: 1 }
    // One rounded picture twice, on one colour: blended as it is drawn, and drawn on that colour ahead.
    Rectangle {
        y: 1140
        width: 600
        height: 100
        color: "#2a6f97"

        Picture { objectName: "blended"; x: 20; y: 10; width: 240; height: 80; crop: true; radius: 24 }
        Picture { objectName: "matted"; x: 320; y: 10; width: 240; height: 80; crop: true; radius: 24; matte: parent.color }
    }
    Blocker { objectName: "blocker"; visible: false }
}
