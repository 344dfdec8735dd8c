import QtQuick
import QtQuick.Layouts
import Kit

// Waits while a page is open in the browser.
BottomSheet {
    behaviour: "WebPageSheet"
    titleTerm: "web_page_title"
    closable: false

    Icon { name: "open_in_browser"; size: 88; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
    Label { objectName: "_textHost"; role: Theme.Strong; centered: true; elide: Text.ElideLeft; Layout.fillWidth: true }
    Paragraph { objectName: "_textHint"; term: "web_page_hint"; centered: true }

    buttons: [
        Button { objectName: "_buttonReopen"; term: "web_page_reopen" },
        Button { objectName: "_buttonDone"; term: "web_page_done"; kind: Theme.Primary }
    ]
}
