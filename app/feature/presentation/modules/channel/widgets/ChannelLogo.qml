import QtQuick

// A marketplace's logo, kept in proportion against the left edge of its box and drawn sharp.
Image {
    fillMode: Image.PreserveAspectFit
    horizontalAlignment: Image.AlignLeft
    sourceSize.height: height * 3
}
