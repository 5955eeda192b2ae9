import QtQuick
import QtQuick.Templates as T

// Opens the account pages of phones on the window's navigator (the one `from` is shown in):
// the profile form (its true result is `profileSaved`) and the password change (no result).
QtObject {
    id: opener

    // Any item of the window; a drawer's own items sit in the window's overlay.
    property Item from: null

    signal profileSaved()

    function openEditProfile() {
        const page = opener.push("qrc:/qt/qml/Pelnari/SubMenu/account/EditProfilePage.qml")
        if (page)
            page.closed.connect((result) => { if (result) opener.profileSaved() })
    }
    function openChangePassword() {
        opener.push("qrc:/qt/qml/Pelnari/SubMenu/account/ChangePasswordPage.qml")
    }
    function push(route: string): var {
        const view = opener.navigator()
        return view ? view.push(route) : null
    }
    // The first navigator below the window's root item, outermost first.
    function navigator(): T.StackView {
        let top = opener.from
        while (top && top.parent)
            top = top.parent
        const queue = top ? [top] : []
        while (queue.length > 0) {
            const node = queue.shift()
            if (node instanceof T.StackView)
                return node as T.StackView
            for (let i = 0; i < node.children.length; ++i)
                queue.push(node.children[i])
        }
        return null
    }
}
