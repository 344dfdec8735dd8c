import QtQuick
import QtQuick.Layouts
import Kit

// The player's tournament results. The server sends none yet, so the list stays empty.
Dialog {
    behaviour: "TournamentRecordPopup"
    titleTerm: "mtt_record_title"

    RecyclingList { objectName: "_scroll"; Layout.preferredHeight: 420; rowSize: 96; emptyTerm: "mtt_record_empty"; emptyIcon: "military_tech" }
}
