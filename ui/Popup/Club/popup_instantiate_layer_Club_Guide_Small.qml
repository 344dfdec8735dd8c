import QtQuick
import Kit

Dialog {
    behaviour: "GuidePopup"

    LongText { objectName: "_textBody" }
}
