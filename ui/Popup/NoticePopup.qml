import QtQuick
import Kit

// For a scene to place, with the notice as its children.
Dialog {
    behaviour: "NoticePopup"
    titleTerm: "common_notice"
    visible: false
}
