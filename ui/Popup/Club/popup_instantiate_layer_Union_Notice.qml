import QtQuick
import Kit

// What a union means for the club, agreed to before a union is created or joined.
Dialog {
    behaviour: "UnionPolicyNoticePopup"
    titleTerm: "union_notice_title"

    LongText { term: "union_notice_text"; maxHeight: 520; label.color: Theme.secondary }
    CheckBox { objectName: "_toggleAgree"; term: "union_notice_agree"; group: null }

    buttons: Button { objectName: "_buttonConfirm"; term: "common_confirm"; kind: Theme.Primary }
}
