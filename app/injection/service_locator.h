#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

// The registry of process-wide services. A type is registered once, either as a factory
// (every create() makes a new object that the caller owns) or as a lazy singleton (made on
// the first get() and owned by the locator for the rest of the process).
class ServiceLocator {
public:
    class RegistrationError : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };

    ServiceLocator() = default;
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    // The process-wide registry that injection/ fills once at start-up.
    static ServiceLocator& instance();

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
            entry.instance = entry.makeShared();
            m_creationOrder.push_back(entry.instance);
        }
        return *static_cast<T*>(entry.instance.get());
    }

    ~ServiceLocator();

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
    // Singletons are released in the reverse order of their creation, so a service never
    // outlives what it was built from.
    std::vector<std::shared_ptr<void>> m_creationOrder;
};

// Shorthand used across the app, as in di().get<ApiService>().
inline ServiceLocator& di() {
    return ServiceLocator::instance();
}
