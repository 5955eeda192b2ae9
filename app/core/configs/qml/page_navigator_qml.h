#pragma once

#include "core/services/ui_context.h"

#include <QJSEngine>
#include <QtQml/qqml.h>

// The root page stack as the QML singleton PageNavigator; pages use the kit's `Pages`, which
// reads `PageNavigator.view`.
struct PageNavigatorForeign {
    Q_GADGET
    QML_FOREIGN(PageNavigator)
    QML_NAMED_ELEMENT(PageNavigator)
    QML_SINGLETON
public:
    static PageNavigator* create(QQmlEngine*, QJSEngine*) {
        PageNavigator* pages = &UiContext::instance().pages();
        QJSEngine::setObjectOwnership(pages, QJSEngine::CppOwnership);
        return pages;
    }
};
