import QtQuick
import QtQuick.Layouts
import Kit

Node {
    behaviour: "APKDownloader"
    anchors.fill: parent

    VStack {
        x: 3 * Theme.margin
        y: 900
        width: parent.width - 2 * x
        spacing: Theme.margin

        Paragraph { objectName: "_text"; centered: true }
        BarGauge { objectName: "_slider" }
        Button { objectName: "_funcButton"; Layout.fillWidth: true; kind: Theme.Primary }
    }
}
