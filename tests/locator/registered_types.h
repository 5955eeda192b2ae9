#pragma once

#include <QList>

class ServiceLocator;

struct RegisteredType {
    const char* name;
    const void* (*resolve)(ServiceLocator& locator);
};

// Every use case, repository, data source and service the locator's init registers.
const QList<RegisteredType>& registeredTypes();
