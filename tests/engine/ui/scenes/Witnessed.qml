import Kit

Node {
    behaviour: "Witness"
}
