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
    Blocker { objectName: "blocker"; visible: false }
}
