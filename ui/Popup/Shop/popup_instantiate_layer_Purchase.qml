import QtQuick
import QtQuick.Layouts
import Kit

// The steps of a purchase. Each view is a behaviour of its own; at most one is shown, none while an answer is awaited.
Dialog {
    id: dialog

    // A view: a heading, its content, and its buttons in the last line. Each is written in a hidden Deferred that
    // bears its name, and is made when it is first needed.
    component View: ColumnLayout {
        property string behaviour
        property alias heading: heading.term
        property alias buttons: row.data
        default property alias content: body.data

        width: parent.width
        spacing: 20

        Label { id: heading; Layout.fillWidth: true; role: Theme.Title; centered: true }
        ColumnLayout { id: body; Layout.fillWidth: true; spacing: 16 }
        EqualRow { id: row; Layout.fillWidth: true; Layout.topMargin: 16; Layout.preferredHeight: Theme.buttonHeight }
    }
    component ItemPicture: Picture { Layout.alignment: Qt.AlignHCenter; implicitWidth: 160; implicitHeight: 160 }
    component Message: Paragraph { Layout.fillWidth: true; centered: true; color: Theme.secondary }
    component Amount: Label { Layout.fillWidth: true; role: Theme.Display; centered: true; fit: true }

    behaviour: "PurchasePopup"
    closable: false

    Deferred {
        objectName: "_diapurchaseSuccess"
        Layout.fillWidth: true
        visible: false

        View {
            behaviour: "DiamondPurchaseSuccess"
            heading: "shop_title_success"

            ItemPicture { objectName: "_imagePurchaseItem"; sprite: "shop/jewel_3" }
            Amount { objectName: "_textDiamondCount"; color: Theme.jewel }
            Message { objectName: "_textDiamondCountString" }
            buttons: Button { objectName: "_buttonOK"; term: "common_ok"; kind: Theme.Primary }
        }
    }
    Deferred {
        objectName: "_diapurchaseFail"
        Layout.fillWidth: true
        visible: false

        View {
            behaviour: "DiamondPurchaseFail"
            heading: "shop_title_no_diamonds"

            ItemPicture { sprite: "mark/jewel"; implicitWidth: 112; implicitHeight: 112 }
            Message { objectName: "_textDiamondFailString" }
            buttons: [
                Button { objectName: "_buttonCancel"; term: "common_cancel" },
                Button { objectName: "_buttonOK"; term: "shop_go_diamonds"; kind: Theme.Primary }
            ]
        }
    }
    Deferred {
        objectName: "_askGoldPurchase"
        Layout.fillWidth: true
        visible: false

        View {
            behaviour: "AskGoldPurchase"
            heading: "shop_title_confirm"

            ItemPicture { objectName: "_imagePurchaseItem"; sprite: "shop/gold_1" }
            Amount { objectName: "_textGold"; color: Theme.gold }
            Message { objectName: "_textPurchaseString" }
            buttons: [
                Button { objectName: "_buttonClose"; term: "common_cancel" },
                Button { objectName: "_buttonOK"; term: "shop_buy"; kind: Theme.Primary }
            ]
        }
    }
    Deferred {
        objectName: "_goldPurchaseSuccess"
        Layout.fillWidth: true
        visible: false

        View {
            behaviour: "GoldPurchaseSuccess"
            heading: "shop_title_success"

            ItemPicture { objectName: "_imagePurchaseItem"; sprite: "shop/gold_1" }
            Amount { objectName: "_textGold"; color: Theme.gold }
            Message { objectName: "_textPurchaseString" }
            buttons: Button { objectName: "_buttonOK"; term: "common_ok"; kind: Theme.Primary }
        }
    }
    Deferred {
        objectName: "_askRPPurchase"
        Layout.fillWidth: true
        visible: false

        View {
            behaviour: "AskRPPurchase"
            heading: "shop_title_confirm"

            ItemPicture { objectName: "_imagePurchaseItem"; sprite: "shop/rp_1" }
            NamePlate { labelName: "_textItemName"; Layout.alignment: Qt.AlignHCenter }
            Message { objectName: "_textItemDesc"; role: Theme.Caption }
            Paragraph { objectName: "_textItemPurchaseString"; Layout.fillWidth: true; centered: true }
            buttons: [
                Button { objectName: "_buttonClose"; term: "common_cancel" },
                Button { objectName: "_buttonOK"; term: "shop_buy"; kind: Theme.Primary }
            ]
        }
    }
    Deferred {
        objectName: "_rPPurchaseSuccess"
        Layout.fillWidth: true
        visible: false

        View {
            behaviour: "RPPurchaseSuccess"
            heading: "shop_title_success"

            Icon { Layout.alignment: Qt.AlignHCenter; name: "check_circle"; size: 96; color: Theme.positive }
            Message { objectName: "_textSuccessMsg" }
            Label { objectName: "_textEmail"; Layout.fillWidth: true; role: Theme.Strong; centered: true }
            buttons: Button { objectName: "_buttonOK"; term: "common_ok"; kind: Theme.Primary }
        }
    }
    Deferred {
        objectName: "_rPPurchaseFail"
        Layout.fillWidth: true
        visible: false

        View {
            behaviour: "RPPurchaseFail"
            heading: "shop_title_no_points"

            ItemPicture { sprite: "mark/reward_point"; implicitWidth: 112; implicitHeight: 112 }
            Message { objectName: "_textFailMsg" }
            buttons: Button { objectName: "_buttonOK"; term: "common_ok"; kind: Theme.Primary }
        }
    }
    Deferred {
        objectName: "_rPInputEmail"
        Layout.fillWidth: true
        visible: false

        View {
            behaviour: "RPInputEmail"
            heading: "shop_title_email"

            Message { term: "shop_email_msg1" }
            InputField { objectName: "_inputEmail"; placeholderTerm: "shop_email_hint"; icon: "mail"; contentType: Theme.Email; limit: 100 }
            Paragraph { objectName: "_textEmailError"; term: "shop_email_invalid"; role: Theme.Caption; color: Theme.negative; visible: false }
            buttons: [
                Button { objectName: "_buttonClose"; term: "common_cancel" },
                Button { objectName: "_buttonConfirm"; term: "common_confirm"; kind: Theme.Primary }
            ]
        }
    }
    Deferred {
        objectName: "_rPConfirmEmail"
        Layout.fillWidth: true
        visible: false

        View {
            behaviour: "RPConfirmEmail"
            heading: "shop_title_email_confirm"

            Message { term: "shop_email_msg2" }
            Label { objectName: "_textEmail"; Layout.fillWidth: true; role: Theme.Heading; centered: true; fit: true }
            buttons: [
                Button { objectName: "_buttonBack"; term: "shop_back" },
                Button { objectName: "_buttonOK"; term: "common_confirm"; kind: Theme.Primary }
            ]
        }
    }
    Deferred {
        objectName: "_askTicketPurchase"
        Layout.fillWidth: true
        visible: false

        View {
            behaviour: "AskTicketPurchase"
            heading: "shop_title_confirm"

            ItemPicture { objectName: "_imageTicket"; sprite: "shop/rp_4" }
            NamePlate { labelName: "_textTicket"; Layout.alignment: Qt.AlignHCenter }
            Paragraph { objectName: "_textPurchaseString"; Layout.fillWidth: true; centered: true }
            buttons: [
                Button { objectName: "_buttonClose"; term: "common_cancel" },
                Button { objectName: "_buttonOK"; term: "shop_buy"; kind: Theme.Primary }
            ]
        }
    }
    Deferred {
        objectName: "_ticketPurchaseSuccess"
        Layout.fillWidth: true
        visible: false

        View {
            behaviour: "TicketPurchaseSuccess"
            heading: "shop_title_success"

            ItemPicture { objectName: "_imageTicket"; sprite: "shop/rp_4" }
            NamePlate { labelName: "_textTicket"; Layout.alignment: Qt.AlignHCenter }
            Message { objectName: "_textPurchaseString" }
            buttons: Button { objectName: "_buttonOK"; term: "common_ok"; kind: Theme.Primary }
        }
    }
    Deferred {
        objectName: "_purchaseFail"
        Layout.fillWidth: true
        visible: false

        View {
            behaviour: "PurchaseFail"
            heading: "shop_title_failed"

            Icon { Layout.alignment: Qt.AlignHCenter; name: "error"; size: 96; color: Theme.negative }
            Paragraph { objectName: "_textPurchaseFail"; Layout.fillWidth: true; centered: true }
            Message { objectName: "_textPurchaseFailMsg" }
            buttons: [
                Button { objectName: "_buttonContact"; term: "common_contactus" },
                Button { objectName: "_buttonOK"; term: "common_ok"; kind: Theme.Primary }
            ]
        }
    }
}
