import QtQuick
import QtQuick.Layouts
import Kit

// The player's tournament results. The server sends none yet, so the list's rows stay blank.
Dialog {
    behaviour: "TournamentRecordPopup"
    titleTerm: "mtt_record_title"

    RecyclingList { objectName: "_scroll"; Layout.preferredHeight: 500; rowSize: 88; spacing: 8 }
}
