import QtQuick
import QtQuick.Templates as T

// Pushes the phone channel pages on the navigator the owner is shown in, so the page beneath
// is hidden and takes no taps. A page is made as a child of `owner` (whose holder it finds),
// goes back on its `back` signal and is destroyed once the navigator has removed it (its
// `leftNavigator`, or the end of the transition that took it off); each page declares
// `signal back()` and `signal leftNavigator()`.
QtObject {
    id: opener

    property Item owner: null
    // How many of the pages opened here are on the navigator now.
    property int showing: 0

    function push(component: Component, properties: var): var {
        let view = null
        for (let node = opener.owner ? opener.owner.parent : null; node && !view; node = node.parent) {
            if (node instanceof T.StackView)
                view = node as T.StackView
        }
        if (!view)
            return null
        properties.visible = false
        const page = component.createObject(opener.owner, properties)
        if (!page)
            return null
        opener.showing += 1
        let gone = false
        let settle = null
        const leave = () => {
            if (gone)
                return
            gone = true
            view.busyChanged.disconnect(settle)
            opener.showing -= 1
            page.destroy()
        }
        // Once it is off the stack and no transition moves it any more.
        settle = () => {
            if (!view.busy && view.find(item => item === page) === null)
                leave()
        }
        view.busyChanged.connect(settle)
        page.leftNavigator.connect(leave)
        page.back.connect(() => {
            if (view.currentItem !== page)
                return
            view.pop()
            settle()
        })
        view.push(page)
        return page
    }
}
