import QtQuick
import Kit

BottomSheet {
    title: "Leave the table?"
    buttons: Button { text: "Leave"; kind: Theme.Danger }

    Card {
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: Theme.bannerStart }
            GradientStop { position: 1; color: Theme.bannerEnd }
        }
    }
    Paragraph { text: "Your chips go back to your balance when this hand is over. 이번 핸드가 끝나면 칩이 잔액으로 돌아갑니다." }
}
