.pragma library

function popupOf(item) {
    while (item && item.isPopup !== true)
        item = item.parent
    return item
}

// Tab goes round the fields of one popup, never to those it covers.
function focusNext(from, forward) {
    const popup = popupOf(from)
    const seen = []
    for (let item = from.nextItemInFocusChain(forward); item && !seen.includes(item);
         item = item.nextItemInFocusChain(forward)) {
        if (popupOf(item) === popup) {
            item.forceActiveFocus(Qt.TabFocusReason)
            return
        }
        seen.push(item)
    }
}
