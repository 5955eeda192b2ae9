import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// A round button of the photo viewer: a white glyph on translucent grey, with a hover tip.
AbstractButton {
    id: button

    property int glyph: KitGlyph.Back
    property color glyphColor: AppTheme.palette.onFill
    property string tip: ""

    width: Scaled.r(40)
    height: Scaled.r(40)
    hoverEnabled: true
    ToolTip.visible: hovered && tip !== ""
    ToolTip.text: tip

    background: Rectangle { radius: width / 2; color: AppTheme.palette.photoButton }
    contentItem: Item {
        KitGlyph {
            anchors.centerIn: parent
            kind: button.glyph
            color: button.glyphColor
            size: button.width * 0.55
        }
    }
}
