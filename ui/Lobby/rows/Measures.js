.pragma library

const tileHeight = 232
const inset = 20

// The widths of a table row's title: without the recommended badge, and with it, badge included.
const originTitleWidth = 396
const maxHeadWidth = 416
// The same for a stake tile's title.
const tileTitleWidth = 295
const tileHeadWidth = 315
