import QtQuick
import "../../Table/popups"
import Kit

TableMenu {
    behaviour: "TableMenuWithTimerPopup"
    header: LabelledValue { term: "menu_time_left"; valueName: "_textRemainTime"; valueColor: Theme.gold; boxed: true }
}
