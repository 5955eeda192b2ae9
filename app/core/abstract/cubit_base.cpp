/*
 * Gates effects on one closed flag; the first close() also calls the onClosed() hook.
 */
#include "core/abstract/cubit_base.h"

CubitBase::~CubitBase() {
    m_closed = true;
}

void CubitBase::close() {
    if (m_closed)
        return;
    m_closed = true;
    onClosed();
}

void CubitBase::emitEffect(const Effect& next) {
    if (!m_closed)
        emit effect(next);
}
