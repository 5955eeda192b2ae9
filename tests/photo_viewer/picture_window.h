#pragma once

// A network picture that may be saved, in a window as the app shows pages (the navigator
// gives the holders their screen and its language).
inline constexpr char pictureWindowQml[] = R"(
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
Window {
    id: window
    width: 1280; height: 720; visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    property string picture: ""
    AppRoot { window: window; navigator: navigator }
    AppLocale { languageCode: "en" }
    StackView { id: navigator; anchors.fill: parent }
    CustomImage {
        objectName: "picture"
        x: 40; y: 40; width: 120; height: 120
        source: window.picture
        tapEnabled: true
        saveToGallery: true
        photoName: "Foto Produk"
    }
    CustomToastHost { anchors.fill: parent }
}
)";
