#include "injection/service_locator.h"

#include "injection/process_locator_release.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// Named by releaseProcessLocatorAfter; the application's quit then leaves the locator to it.
QPointer<QObject> g_processLocatorLastUser;

} // namespace

ServiceLocator& ServiceLocator::instance() {
    static ServiceLocator locator;
    // Tied to the application once one exists: a function-local static alone would release
    // its QObject singletons after the application object is gone.
    static bool tiedToApplication = false;
    if (!tiedToApplication) {
        if (QCoreApplication* application = QCoreApplication::instance()) {
            QObject::connect(application, &QCoreApplication::aboutToQuit, application, [] {
                if (!g_processLocatorLastUser)
                    locator.tearDown();
            });
            tiedToApplication = true;
        }
    }
    return locator;
}

void releaseProcessLocatorAfter(QObject* lastUser) {
    ServiceLocator& locator = ServiceLocator::instance();
    g_processLocatorLastUser = lastUser;
    // Emitted once the user's own destructors have run: an engine has destroyed every object
    // it made by then.
    QObject::connect(lastUser, &QObject::destroyed, [&locator] { locator.tearDown(); });
}

ServiceLocator::~ServiceLocator() {
    tearDown();
}

void ServiceLocator::tearDown() {
    m_tornDown = true;
    // Only the creation list keeps the singletons alive from here on.
    for (auto& entry : m_entries)
        entry.second.instance.reset();
    while (!m_creationOrder.empty())
        m_creationOrder.pop_back();
    m_entries.clear();
}

ServiceLocator::Entry& ServiceLocator::claim(std::type_index type, Kind kind) {
    if (m_tornDown)
        throw RegistrationError(std::string("service locator torn down: ") + type.name());
    if (m_entries.contains(type))
        throw RegistrationError(std::string("service registered twice: ") + type.name());
    Entry& entry = m_entries[type];
    entry.kind = kind;
    return entry;
}

ServiceLocator::Entry& ServiceLocator::find(std::type_index type, Kind kind) {
    if (m_tornDown)
        throw RegistrationError(std::string("service locator torn down: ") + type.name());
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
