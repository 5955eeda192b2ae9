import QtQuick
import Pelnari.Widgets
import Pelnari.QuickReply

// The ends of a template list's view: a pull past its top reads page 1 again, and a ring
// in its bottom margin while a further page loads.
Item {
    id: ends

    required property Flickable view
    required property QuickReplyListCubit list
    property alias pullName: pull.objectName

    ListEndSpinner { view: ends.view; busy: ends.list.state.loadingMore; ring: true }
    PullToRefresh {
        id: pull
        flickable: ends.view
        busy: ends.list.state.loading || ends.list.state.loadingMore
        onRefreshRequested: ends.list.reload()
    }
}
