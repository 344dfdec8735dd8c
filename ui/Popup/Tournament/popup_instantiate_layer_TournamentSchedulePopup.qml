import QtQuick
import QtQuick.Layouts
import Kit

// The schedule of coming tournaments. The server sends none yet, so the list stays empty.
Dialog {
    behaviour: "TournamentSchedulePopup"
    titleTerm: "mtt_schedule_title"

    RecyclingList { objectName: "_scroll"; Layout.preferredHeight: 420; rowSize: 96; emptyTerm: "mtt_schedule_empty"; emptyIcon: "event" }
}
