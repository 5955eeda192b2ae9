#include "injection/service_locator.h"

ServiceLocator& ServiceLocator::instance() {
    static ServiceLocator locator;
    return locator;
}

ServiceLocator::~ServiceLocator() {
    for (auto& entry : m_entries)
        entry.second.instance.reset();
    while (!m_creationOrder.empty())
        m_creationOrder.pop_back();
}

ServiceLocator::Entry& ServiceLocator::claim(std::type_index type, Kind kind) {
    if (m_entries.contains(type))
        throw RegistrationError(std::string("service registered twice: ") + type.name());
    Entry& entry = m_entries[type];
    entry.kind = kind;
    return entry;
}

ServiceLocator::Entry& ServiceLocator::find(std::type_index type, Kind kind) {
    auto it = m_entries.find(type);
    if (it == m_entries.end())
        throw RegistrationError(std::string("service not registered: ") + type.name());
    if (it->second.kind != kind)
        throw RegistrationError(std::string(kind == Kind::Factory
                                                ? "service is a singleton, not a factory: "
                                                : "service is a factory, not a singleton: ") +
                                type.name());
    return it->second;
}
