import "../Table/popups"

TableMenu { behaviour: "TableMenuPopup" }
