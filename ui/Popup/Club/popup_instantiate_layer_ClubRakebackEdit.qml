import QtQuick
import Kit

// One rakeback rate, typed within its bounds.
Dialog {
    behaviour: "ClubRakebackEditPopup"
    titleTerm: "rakeback_edit_title"

    InputField { objectName: "_inputRakebackRate"; width: parent.width; icon: "percent"; contentType: Theme.Integer; limit: 3 }
    Label { objectName: "_textRakebackRateMinMax"; width: parent.width; role: Theme.Caption; color: Theme.secondary; wrapMode: Text.WordWrap }

    buttons: Button { objectName: "_buttonConfirm"; term: "common_confirm"; kind: Theme.Primary }
}
