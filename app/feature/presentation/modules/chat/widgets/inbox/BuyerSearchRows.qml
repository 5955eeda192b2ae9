import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The inbox's search box with the refresh button, over the quick filters with the filter
// button. The quick filters are made only while `quickFiltersShown`, so they count anew each
// time they come back.
Column {
    id: rows

    property bool quickFiltersShown: true

    spacing: Scaled.h(10)

    Row {
        width: parent.width
        spacing: Scaled.w(8)

        SearchBuyerTextField {
            objectName: "searchBuyerTextField"
            width: parent.width - refresh.width - parent.spacing
        }
        RefreshBuyersButton {
            id: refresh
            objectName: "refreshBuyersButton"
        }
    }
    Row {
        width: parent.width
        spacing: Scaled.w(8)

        Loader {
            width: parent.width - filterButton.width - parent.spacing
            height: Scaled.h(28)
            active: rows.quickFiltersShown
            sourceComponent: QuickFilterBuyerField { objectName: "quickFilterBuyerField" }
        }
        FilterBuyersButton {
            id: filterButton
            objectName: "filterBuyersButton"
        }
    }
}
