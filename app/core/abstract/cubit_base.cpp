#include "core/abstract/cubit_base.h"

void CubitBase::close() {
    m_closed = true;
}
