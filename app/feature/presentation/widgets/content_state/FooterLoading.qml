import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A list footer: a small spinner while more rows load (or no state is known), nothing in any
// other state.
Item {
    id: footer

    enum FooterState { Unknown, Idle, CanLoad, Loading, NoMore, Failed }

    property int footerState: FooterLoading.Unknown
    readonly property bool spinning: footerState === FooterLoading.Loading
                                     || footerState === FooterLoading.Unknown

    implicitWidth: spinning ? Scaled.r(20) : 0
    implicitHeight: spinning ? Scaled.r(60) : 0

    ProgressRing {
        anchors.centerIn: parent
        width: Scaled.r(20); height: width
        visible: footer.spinning
        color: ColorConstants.colorPrimaryGreyText
    }
}
