import QtQuick
import Kit

// Words on the felt. The table gives them a tint of the felt's colour, so they need an InfoPlate behind them.
Label {
    role: Theme.Strong
    size: 22
    centered: true
    lineHeightMode: Text.FixedHeight
    lineHeight: size + 5
    style: Text.Raised
}
