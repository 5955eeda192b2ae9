pragma Singleton

import QtQuick
import QtQuick.Templates as T
import Pelnari.Core

// The one way to open a page: every page goes onto the app root's navigator, over the page
// shown now. Without a mounted root nothing opens (null, false).
QtObject {
    id: pages

    // The navigator, as the app root mounted it.
    readonly property T.StackView view: PageNavigator.view as T.StackView

    // An owned page (see openOwned) left the navigator; it is destroyed next.
    signal left(Item page)

    // The page of the QML file at `route`, made by the navigator with `properties` and destroyed
    // by it once it leaves. `operation` is a StackView operation; a slide when left out.
    function open(route: string, properties: var, operation: var): var {
        if (!pages.view)
            return null
        return operation === undefined ? pages.view.push(route, properties ?? {})
                                       : pages.view.push(route, properties ?? {}, operation)
    }

    // A page made from `component` as a child of `owner`, so that the holders which serve the
    // owner serve the page too. It is destroyed once it is off the navigator and no transition
    // moves it any more; a page that declares `signal back()` closes on it. When the owner goes
    // first (a phone screen as the window widens), the page and the pages over it leave the
    // navigator with it.
    function openOwned(owner: Item, component: Component, properties: var): var {
        const view = pages.view
        if (!view || !owner || !component)
            return null
        // Made before the page, so that it goes before the page when the owner goes.
        const watch = ownerWatch.createObject(owner)
        const made = Object.assign({}, properties ?? {})
        made.visible = false
        const page = component.createObject(owner, made)
        if (!page) {
            watch.destroy()
            return null
        }
        let ownerGone = false
        watch.gone.connect(() => {
            ownerGone = true
            // The page and every page over it, at once.
            for (let index = view.depth - 1; index > 0; --index) {
                if (view.get(index) === page) {
                    view.pop(view.get(index - 1, T.StackView.ForceLoad), T.StackView.Immediate)
                    return
                }
            }
        })
        let gone = false
        let settle = null
        settle = () => {
            if (gone || view.busy || view.find(item => item === page) !== null)
                return
            gone = true
            view.busyChanged.disconnect(settle)
            view.depthChanged.disconnect(settle)
            if (!ownerGone)
                watch.destroy()
            pages.left(page)
            page.destroy()
        }
        view.busyChanged.connect(settle)
        view.depthChanged.connect(settle)
        if (typeof page.back === "function")
            page.back.connect(() => pages.close(page))
        view.push(page)
        return page
    }

    // Takes `page` off the navigator while it is the top page. `operation`: a slide when left
    // out.
    function close(page: Item, operation: var): bool {
        const view = pages.view
        if (!view || !page || view.currentItem !== page)
            return false
        if (operation === undefined)
            view.pop()
        else
            view.pop(operation)
        return true
    }

    // Goes with the object it is made in, and says so.
    readonly property Component ownerWatch: Component {
        QtObject {
            signal gone()
            Component.onDestruction: gone()
        }
    }

    // Every page gives way to the page of `route`.
    function replaceAll(route: string): bool {
        return PageNavigator.replaceStack(route)
    }

    // A holder's navigation effect: its route replaces every page. False for other effects.
    function follow(fx: effect): bool {
        return fx.kind === Effect.Navigate && PageNavigator.replaceStack(fx.target)
    }
}
