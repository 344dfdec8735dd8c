.pragma library

// An emoticon's number on the wire is its place here, so add new ones at the end only.
// hop is in pixels, tilt in degrees, and swell a share of the size.
const hop = { hop: 18, tilt: 0, swell: 0 }
const wag = { hop: 0, tilt: 14, swell: 0 }
const throb = { hop: 0, tilt: 0, swell: 0.18 }
const romp = { hop: 12, tilt: 10, swell: 0.06 }

const all = [
    ["😀", hop], ["😂", romp], ["😎", wag], ["😍", throb],
    ["🤔", wag], ["😮", throb], ["😭", hop], ["😡", throb],
    ["👍", hop], ["👏", wag], ["🙏", throb], ["🔥", throb],
    ["😉", wag], ["😴", throb], ["😱", romp], ["🤑", hop],
    ["😈", wag], ["🤯", throb], ["🥳", romp], ["🙈", wag],
    ["🍀", wag], ["🐟", romp], ["🦈", romp], ["🍻", wag]
].map(([glyph, motion]) => ({ glyph, motion }))
