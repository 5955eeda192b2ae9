#pragma once

// The main thread as a single-threaded COM apartment for as long as the object lives; the
// platform services (notifications, file dialogs, camera) need it.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool m_entered = false;
};
