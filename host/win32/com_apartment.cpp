#include "com_apartment.h"

#include "windows_api.h"

#include <objbase.h>

ComApartment::ComApartment()
    : m_entered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
    // Only a successful entry is balanced by a leave.
    if (m_entered)
        CoUninitialize();
}
