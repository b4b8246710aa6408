import QtQuick

// What a gate guards in the tests: a plain item that tells it was made.
Rectangle {
    objectName: "guardedProbe"
    color: "black"
}
