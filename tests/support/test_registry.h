#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// Test classes of one area register themselves; the shared main runs them all.
struct TestRegistry {
    using Factory = std::function<std::unique_ptr<QObject>()>;
    static std::vector<Factory>& factories() {
        static std::vector<Factory> list;
        return list;
    }
};

template <typename T>
struct TestRegistration {
    TestRegistration() {
        TestRegistry::factories().push_back([] { return std::make_unique<T>(); });
    }
};

#define PELNARI_TEST(Class) static const TestRegistration<Class> registration_##Class;
