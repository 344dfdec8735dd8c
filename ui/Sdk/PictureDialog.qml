import QtQuick
import QtQuick.Layouts
import Kit

// The desktop's gallery: the path of a picture on this computer.
BottomSheet {
    behaviour: "PictureDialog"
    titleTerm: "picture_dialog_title"
    closable: false

    Icon { name: "image_search"; size: 88; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
    InputField { objectName: "_inputPath"; placeholderTerm: "picture_dialog_path"; icon: "folder_open" }
    Paragraph { objectName: "_textHint"; role: Theme.Caption; color: Theme.secondary }

    buttons: [
        Button { objectName: "_buttonCancel"; term: "common_cancel" },
        Button { objectName: "_buttonOpen"; term: "picture_dialog_open"; kind: Theme.Primary }
    ]
}
