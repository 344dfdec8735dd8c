import QtQuick
import Kit

BottomSheet {
    title: "Leave the table?"
    buttons: Button { text: "Leave"; kind: Theme.Danger }

    Paragraph { text: "Your chips go back to your balance when this hand is over. 이번 핸드가 끝나면 칩이 잔액으로 돌아갑니다." }
}
