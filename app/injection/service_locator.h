#pragma once

#include <QString>
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

// The registry of services. A type is registered once, either as a factory (every create()
// makes a new object that the caller owns) or as a lazy singleton (made on the first get()
// and owned by the locator until it is torn down). tearDown() releases the singletons in the
// reverse order of their creation, so a service never outlives what it was built from; after
// it the locator serves nothing.
//
// One registration is one line; the dependencies are singletons of the same locator:
//
//     locator.singleton<SessionStore, SessionStore, SecureStorageService>();
//     locator.factory<ChatRepository, ChatRepositoryImpl, ApiService, LocalDataSource>();
class ServiceLocator {
public:
    class RegistrationError : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };

    ServiceLocator() = default;
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;
    ~ServiceLocator();

    // The process-wide registry that injection/ fills once at start-up. It is torn down when
    // the application is about to quit, while the application object and the objects it owns
    // still exist, or after the last user named by releaseProcessLocatorAfter (the UI engine).
    static ServiceLocator& instance();

    // Interface as a lazy singleton: an Impl made from get<Deps>()...
    template <typename Interface, typename Impl = Interface, typename... Deps>
    requires std::derived_from<Impl, Interface>
    void singleton() {
        registerLazySingleton<Interface>([this]() -> std::unique_ptr<Interface> {
            static_cast<void>(this); // unused when Impl needs nothing
            return std::make_unique<Impl>(get<Deps>()...);
        });
    }

    // Interface as a factory: every create() makes an Impl from get<Deps>()...
    template <typename Interface, typename Impl = Interface, typename... Deps>
    requires std::derived_from<Impl, Interface>
    void factory() {
        registerFactory<Interface>([this]() -> std::unique_ptr<Interface> {
            static_cast<void>(this); // unused when Impl needs nothing
            return std::make_unique<Impl>(get<Deps>()...);
        });
    }

    template <typename T>
    void registerFactory(std::function<std::unique_ptr<T>()> make) {
        Entry& entry = claim(typeid(T), Kind::Factory);
        entry.makeOwned = [make = std::move(make)]() -> void* { return make().release(); };
    }

    template <typename T>
    void registerLazySingleton(std::function<std::unique_ptr<T>()> make) {
        Entry& entry = claim(typeid(T), Kind::Singleton);
        entry.makeShared = [make = std::move(make)]() -> std::shared_ptr<void> {
            return std::shared_ptr<T>(make());
        };
    }

    template <typename T>
    bool isRegistered() const {
        return m_entries.contains(typeid(T));
    }

    // A new object from a factory registration; the caller owns it.
    template <typename T>
    std::unique_ptr<T> create() {
        Entry& entry = find(typeid(T), Kind::Factory);
        return std::unique_ptr<T>(static_cast<T*>(entry.makeOwned()));
    }

    // The one object of a lazy-singleton registration, made on first use.
    template <typename T>
    T& get() {
        Entry& entry = find(typeid(T), Kind::Singleton);
        if (!entry.instance) {
            std::shared_ptr<void> made = entry.makeShared();
            // Made after everything its construction asked for, so released before it.
            m_creationOrder.push_back(made);
            entry.instance = std::move(made);
        }
        return *static_cast<T*>(entry.instance.get());
    }

    // Releases every singleton, the last made first, and forgets every registration.
    void tearDown();
    bool isTornDown() const { return m_tornDown; }

private:
    enum class Kind { Factory, Singleton };

    struct Entry {
        Kind kind = Kind::Factory;
        std::function<void*()> makeOwned;
        std::function<std::shared_ptr<void>()> makeShared;
        std::shared_ptr<void> instance;
    };

    Entry& claim(std::type_index type, Kind kind);
    Entry& find(std::type_index type, Kind kind);

    std::unordered_map<std::type_index, Entry> m_entries;
    std::vector<std::shared_ptr<void>> m_creationOrder;
    bool m_tornDown = false;
};

// Shorthand used across the app, as in di().get<ApiService>().
inline ServiceLocator& di() {
    return ServiceLocator::instance();
}
