import QtQuick
import Pelnari.Widgets

// A field's label above it ("Email", "Password").
CustomText {
    font.weight: Font.Medium
}
