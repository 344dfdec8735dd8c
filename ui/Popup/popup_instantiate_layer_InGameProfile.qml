import QtQuick
import QtQuick.Layouts
import "../Profile"
import Kit

MiniProfile {
    id: profile

    component Refusal: Pill {
        parent: profile.panel
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height + Theme.gap
        icon: "error_outline"
        color: Theme.red
        visible: false
    }

    behaviour: "InGameProfilePopup"
    details: Label { objectName: "_textClubName"; role: Theme.Caption; Layout.fillWidth: true; visible: false }

    IconButton {
        objectName: "_buttonReport"
        parent: profile.panel
        x: parent.width - 2 * width - 24
        y: 20
        icon: "outlined_flag"
        iconColor: Theme.secondary
    }
    Refusal { objectName: "_goFollowErrorUI"; term: "profile_follow_refused" }
    Refusal { objectName: "_goBlockErrorUI"; term: "profile_block_refused" }

    VStack {
        Layout.fillWidth: true

        CardButton {
            objectName: "_buttonTagSet"
            implicitHeight: 76
            radius: Theme.smallRadius
            fill: Theme.raised

            Icon { objectName: "_imageTagColor"; x: 20; height: parent.height; name: "label"; size: 36 }
            Label { objectName: "_textTagText"; x: 68; width: parent.width - x - 64; height: parent.height }
            Icon { x: parent.width - 56; height: parent.height; name: "chevron_right"; color: Theme.secondary }
        }
        TextArea { objectName: "_inputTagText"; placeholderTerm: "profile_note_hint"; limit: 200; Layout.preferredHeight: 132 }
    }
    // Keeps its height while the relation is still unknown.
    EqualRow {
        Layout.minimumHeight: Theme.buttonHeight
        Layout.topMargin: Theme.gap

        Button { objectName: "_buttonBlock"; term: "profile_block" }
        Button { objectName: "_buttonMessage"; term: "profile_message" }
        Button { objectName: "_buttonFollow"; term: "profile_follow"; kind: Theme.Primary }
        Button { objectName: "_buttonUnFollow"; term: "profile_unfollow" }
        Button { objectName: "_buttonRelease"; term: "profile_unblock" }
    }
}
