import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// What the commerce lists share: the skeleton while a first page loads, the error with Reload
// when no row is loaded, the empty notice, or the rows; the next page at the end of the rows,
// page 1 again on the kit's pull down.
Item {
    id: frame

    // The list's driver (an order, product or voucher list driver).
    required property var driver
    property url icon
    property string emptyText: ""
    // Which skeleton shows while a first page loads: 0 orders, 1 products, 2 vouchers.
    property int kind: 0
    property Component delegate: null
    // A spinner under the last row while more rows are to come.
    property bool footerLoading: false
    readonly property ListView view: rows

    EffectToasts { target: frame.driver }

    AppContentError {
        objectName: "commerceListError"
        anchors.fill: parent
        visible: frame.driver.errorShown
        image: frame.icon
        imageColor: AppTheme.colors.iconColor
        imageWidth: Scaled.r(70)
        imageHeight: Scaled.r(70)
        fontSize: Scaled.sp(14)
        message: frame.driver.message
        enableReload: true
        onReload: frame.driver.refresh()
    }
    AppContentEmpty {
        objectName: "commerceListEmpty"
        anchors.fill: parent
        visible: frame.driver.emptyShown
        image: frame.icon
        imageColor: AppTheme.colors.iconColor
        imageWidth: Scaled.r(70)
        imageHeight: Scaled.r(70)
        fontSize: Scaled.sp(14)
        text: frame.emptyText
    }
    OrderLoading {
        anchors.fill: parent
        visible: frame.kind === 0 && frame.driver.skeleton
    }
    ProductLoading {
        anchors.fill: parent
        visible: frame.kind === 1 && frame.driver.skeleton
    }
    VoucherLoading {
        anchors.fill: parent
        visible: frame.kind === 2 && frame.driver.skeleton
    }
    ListView {
        id: rows
        objectName: "commerceListRows"
        anchors.fill: parent
        visible: frame.driver.rowsShown
        clip: true
        spacing: Scaled.h(8)
        model: frame.driver.rows
        delegate: frame.delegate
        // Room under the last row for the spinner, shown once the end is reached.
        bottomMargin: frame.footerLoading ? endSpinner.implicitHeight : 0
        CustomFooterLoading {
            id: endSpinner
            parent: rows
            anchors.bottom: parent.bottom
            width: parent.width
            visible: frame.footerLoading && rows.atYEnd
        }
        ScrollBar.vertical: CustomScrollbar {}
        boundsBehavior: Flickable.DragOverBounds
        onAtYEndChanged: if (atYEnd && contentHeight > height) frame.driver.reachedEnd()
    }
    PullToRefresh {
        objectName: "commerceListPull"
        flickable: rows
        busy: frame.driver.loading
        onRefreshRequested: frame.driver.refresh()
    }
}
