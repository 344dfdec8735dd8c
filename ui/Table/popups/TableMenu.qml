import QtQuick
import QtQuick.Layouts
import Kit

// Drops from the menu button; `header` lies above the entries.
Popup {
    property alias header: header.data

    actionTime: 0.25
    scrimColor: Theme.shade

    Panel {
        x: 14
        y: 104
        width: 360
        height: column.height + 2 * Theme.gap
        radius: Theme.dialogRadius
        color: Theme.card
        border.color: Theme.line

        Blocker {}
        VStack {
            id: column
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * x
            spacing: 0

            VStack { id: header; Layout.fillWidth: true; Layout.bottomMargin: Theme.gap; visible: children.length > 0 }
            MenuEntry { objectName: "_buttonAddChips"; term: "menu_addchips"; icon: "add_circle_outline"; tint: Theme.gold }
            MenuEntry { objectName: "_buttonSettings"; term: "menu_table_settings"; icon: "settings" }
            MenuEntry { objectName: "_buttonSitout"; icon: "free_breakfast" }
            MenuEntry { objectName: "_buttonExitNextRound"; icon: "update" }
            MenuEntry { objectName: "_buttonHostSetting"; term: "menu_hostsetting"; icon: "tune" }
            MenuEntry { objectName: "_buttonCounter"; term: "menu_counter"; icon: "account_balance" }
            MenuEntry { objectName: "_buttonCallTime"; term: "common_calltime"; icon: "timer"; noteName: "_textCallTimeLeft" }
            MenuEntry { objectName: "_buttonExit"; term: "menu_exit"; icon: "exit_to_app"; tint: Theme.negative }
        }
    }
}
