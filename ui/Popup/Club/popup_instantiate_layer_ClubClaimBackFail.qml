import QtQuick
import Kit

// The members whose chips could not be claimed back.
Dialog {
    behaviour: "ClubClaimBackFailPopup"
    titleTerm: "claimback_fail_title"

    Label { objectName: "_textList"; width: parent.width; wrapMode: Text.WordWrap }

    buttons: Button { objectName: "_buttonConfirm"; term: "common_ok"; kind: Theme.Primary }
}
