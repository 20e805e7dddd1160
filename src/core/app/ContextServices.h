#pragma once

#include <algorithm>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace core {

// The program's services made above the core (printing, the failure
// reports' notifications, the lists' filter services, the form editor),
// held by their type so the context names none of them. Each layer that
// makes one sets it; the layers that know its type look it up through the
// accessor beside the service's own declaration.
class ContextServices
{
public:
    // The type is written out at the call (never deduced), so a derived
    // pointer is filed under the service it stands for; null removes it.
    template<class Service>
    void set(std::type_identity_t<Service> *service)
    {
        const auto slot = find(typeid(Service));
        if (slot != m_services.end())
            slot->second = service;
        else
            m_services.emplace_back(typeid(Service), service);
    }

    template<class Service>
    Service *get() const
    {
        const auto slot = find(typeid(Service));
        return slot != m_services.end() ? static_cast<Service *>(slot->second) : nullptr;
    }

private:
    using Slot = std::pair<std::type_index, void *>;

    std::vector<Slot>::const_iterator find(std::type_index type) const
    {
        return std::ranges::find(m_services, type, &Slot::first);
    }
    std::vector<Slot>::iterator find(std::type_index type)
    {
        return std::ranges::find(m_services, type, &Slot::first);
    }

    // A handful of services: a scan beats a hash.
    std::vector<Slot> m_services;
};

} // namespace core
