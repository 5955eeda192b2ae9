#pragma once

#include <QObject>

// Finds the state holder of `type` that serves `from`: a holder declared as a direct child of
// `from` or of the nearest object above it (object parents first, then visual parents, then
// the window). The nearest wins, so a page's own holder hides a frame's. Warns and gives null
// when there is none.
QObject* findProvidedHolder(QObject* from, const QMetaObject& type);

template <typename Holder>
Holder* providedHolder(QObject* from) {
    return static_cast<Holder*>(findProvidedHolder(from, Holder::staticMetaObject));
}
