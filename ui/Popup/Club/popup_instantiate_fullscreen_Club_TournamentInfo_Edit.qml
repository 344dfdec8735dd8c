import QtQuick
import QtQuick.Layouts
import Kit

// A club tournament before its start: what it is, a later start, or cancelling it.
Dialog {
    behaviour: "ClubTournamentEditPopup"
    titleTerm: "clubtour_edit_title"

    LabelledValue { term: "clubtour_edit_buyin"; valueName: "_textBuyin"; boxed: true }
    LabelledValue { term: "clubtour_edit_blinds_up"; valueName: "_textBlindUp"; boxed: true }
    LabelledValue { term: "clubtour_edit_starting_chips"; valueName: "_textStartChips"; boxed: true }
    LabelledValue { term: "clubtour_edit_late_registration"; valueName: "_textLateReg"; boxed: true }
    buttons: [
        Button { objectName: "_buttonCancelTournament"; term: "clubtour_edit_cancel"; kind: Theme.Danger },
        Button { objectName: "_buttonResetStartTime"; term: "clubtour_edit_start"; icon: "schedule"; kind: Theme.Primary }
    ]
}
