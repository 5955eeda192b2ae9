#include "flow/page_moves.h"

#include "core/services/navigator_key.h"

#include <QTimer>

namespace page_moves {

void replaceStackSoon(const QString& route) {
    QTimer::singleShot(0, &NavigatorKey::instance(),
                       [route] { NavigatorKey::instance().replaceStack(route); });
}

} // namespace page_moves
