/*
 * Queues a page-stack replacement on the event loop, tied to the UI context instead of the asking
 * page.
 */
#include "flow/page_moves.h"

#include "core/services/ui_context.h"

#include <QTimer>

namespace page_moves {

void replaceStackSoon(const QString& route) {
    QTimer::singleShot(0, &UiContext::instance(),
                       [route] { UiContext::instance().pages().replaceStack(route); });
}

} // namespace page_moves
