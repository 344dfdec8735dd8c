.pragma library

const tileHeight = 232
const inset = 20
