#include "core/abstract/cubit_base.h"

CubitBase::~CubitBase() {
    close();
}

void CubitBase::close() {
    m_closed = true;
}

void CubitBase::emitEffect(const Effect& next) {
    if (!m_closed)
        emit effect(next);
}
