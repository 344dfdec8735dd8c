import QtQuick
import Kit

// A preview with one seat view for a table of six or nine.
Node {
    behaviour: "TableInfo_UserPanel"
    property int seats

    Label { objectName: "_text_tableName" }
    Label { objectName: "_text_tableBlindInfo" }
    Node {
        objectName: "_userInfo"
        behaviour: "TableInfo_UserInfo"

        Node { objectName: "_goEmpty" }
        Node {
            objectName: "_goSit"

            Picture { objectName: "_imageFlag" }
            Label { objectName: "_textNickName" }
            Label { objectName: "_textChip" }
        }
    }
}
