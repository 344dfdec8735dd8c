import QtQuick
import Kit

// One of two opponents side by side: the player is a line above the board.
BoardSeat {
    cardWidth: 58
    cardGap: 3
    radius: 30
    portraitX: -126
    portraitY: -192
    handY: 202
    handScale: 0.68
    panel.plate.x: 42
    panel.plate.y: -30
    panel.plate.width: 140
    panel.flag.x: 10
    panel.flag.y: 14
    // Beside the portrait, the plate stands above the top row's first slot; grown, it stays centred on the portrait
    // while the slot leaves room.
    slotBelowPlate: Math.round(-rowPitch - cardHeight / 2) - portraitY
    markers.grownY: Math.min(-markers.grownHeight / 2, slotBelowPlate - 4 - markers.grownHeight)
    markers.tagX: 238
    markers.tagY: 0
    markers.tagWidth: 100
    timer.time.centreX: 260
    timer.time.centreY: 90
    winnings.x: 112
    winnings.y: -24
}
