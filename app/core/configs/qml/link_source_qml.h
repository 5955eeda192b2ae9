#pragma once

#include "core/platform/link_source.h"

#include <QJSEngine>
#include <QtQml/qqml.h>

// The link source as the QML singleton LinkSource: `LinkSource.initialLink`,
// `Connections { target: LinkSource; function onLinkReceived(link) { ... } }`.
struct LinkSourceForeign {
    Q_GADGET
    QML_FOREIGN(LinkSource)
    QML_NAMED_ELEMENT(LinkSource)
    QML_SINGLETON
public:
    static LinkSource* create(QQmlEngine*, QJSEngine*) {
        LinkSource* source = &LinkSource::instance();
        QJSEngine::setObjectOwnership(source, QJSEngine::CppOwnership);
        return source;
    }
};
