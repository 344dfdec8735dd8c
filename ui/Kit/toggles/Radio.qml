import QtQuick
import Kit

CheckBox {
    icon: checked ? "radio_button_checked" : "radio_button_unchecked"
}
