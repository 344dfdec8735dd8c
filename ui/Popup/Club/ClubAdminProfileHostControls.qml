import QtQuick
import QtQuick.Layouts
import Kit

// What the club's hosts do with a member: the memo, the role, the agent's rate, detail and management, removal.
ColumnLayout {
    id: controls
    property bool showsUpline: false
    // The profiles of agents carry the edit of the agent's own rate.
    property bool showsAgentRate: false

    Layout.fillWidth: true
    spacing: Theme.gap

    LabelledValue { term: "clubprofile_upline"; valueName: "_textUplineAgent"; visible: controls.showsUpline }
    Card {
        Layout.fillWidth: true
        implicitHeight: 110
        Label { x: Theme.margin; y: 12; role: Theme.Caption; color: Theme.secondary; term: "memo_title" }
        Label { objectName: "_textMemo"; x: Theme.margin; y: 50; width: parent.width - 3 * Theme.margin - 48; elide: Text.ElideRight }
        IconButton { objectName: "_buttonMemo"; icon: "edit_note"; x: parent.width - width - 8; anchors.verticalCenter: parent.verticalCenter }
    }
    Label { role: Theme.Caption; color: Theme.secondary; term: "clubprofile_role" }
    RowLayout {
        spacing: Theme.gap
        // The role's label, not the capsule, tells which is on: its colour is set with the role.
        Chip { objectName: "_toggleManager"; label.objectName: "_textManager"; term: "clubmember_manager"; fill: checked ? Theme.line : Theme.raised; Layout.fillWidth: true }
        Chip { objectName: "_toggleAgent"; label.objectName: "_textAgent"; term: "clubmember_agent"; fill: checked ? Theme.line : Theme.raised; Layout.fillWidth: true }
        Chip { objectName: "_toggleMember"; label.objectName: "_textMember"; term: "clubprofile_member"; fill: checked ? Theme.line : Theme.raised; Layout.fillWidth: true }
    }
    RowLayout {
        spacing: Theme.gap
        Button { objectName: "_buttonAgentRakeback"; term: "clubprofile_agent_rate"; icon: "percent"; Layout.fillWidth: true; visible: controls.showsAgentRate }
        Button { objectName: "_buttonDetail"; term: "clubprofile_detail"; icon: "insights"; Layout.fillWidth: true; visible: false }
    }
    RowLayout {
        spacing: Theme.gap
        Button { objectName: "_buttonManageAgent"; term: "clubprofile_manage_agent"; icon: "manage_accounts"; Layout.fillWidth: true }
        Button { objectName: "_buttonDeleteMember"; term: "clubprofile_delete"; icon: "person_remove"; Layout.fillWidth: true }
    }
}
