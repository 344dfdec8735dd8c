import QtQuick
import QtQuick.Layouts
import Kit

Node {
    behaviour: "AssetBundlePatcher"
    anchors.fill: parent

    Blocker { objectName: "_background" }
    VStack {
        objectName: "_goDownload"
        x: 3 * Theme.margin
        y: 840
        width: parent.width - 2 * x
        visible: false

        HStack {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.bottomMargin: Theme.gap
            Spinner { objectName: "_goLoadingImage"; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }
            Label { objectName: "_progressText" }
        }
        BarGauge { objectName: "_fileProgressSlider" }
        Label { objectName: "_fileProgressText"; role: Theme.Caption; Layout.alignment: Qt.AlignRight }
        BarGauge { objectName: "_totalProgressSlider" }
        Label { objectName: "_totalProgressText"; role: Theme.Caption; Layout.alignment: Qt.AlignRight }
        Button {
            objectName: "_buttonRetry"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            visible: false
            kind: Theme.Primary
            term: "download_retry"
        }
    }
}
