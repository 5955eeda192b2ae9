/*
 * Turns page requests into signals for the mounted root and refuses them while view() is null.
 */
#include "core/services/page_navigator.h"

bool PageNavigator::replaceStack(const QString& route) {
    if (!view())
        return false;
    emit replaceStackRequested(route);
    return true;
}

bool PageNavigator::popToFirstPage() {
    if (!view())
        return false;
    emit popToFirstPageRequested();
    return true;
}
