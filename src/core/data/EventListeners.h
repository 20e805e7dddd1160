#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace core::data {

// A screen's hold on one listener: detaches it when destroyed. Move-only; a
// subscription may outlive its event (the listener is then simply gone).
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> detach)
        : m_detach(std::move(detach))
    {
    }
    Subscription(Subscription &&other) noexcept
        : m_detach(std::exchange(other.m_detach, {}))
    {
    }
    Subscription &operator=(Subscription &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_detach = std::exchange(other.m_detach, {});
        }
        return *this;
    }
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;
    ~Subscription() { reset(); }

    // Detaches the listener now.
    void reset()
    {
        if (const auto detach = std::exchange(m_detach, {}))
            detach();
    }

private:
    std::function<void()> m_detach;
};

template<typename Signature>
class EventListeners;

// The listeners of one event. A data module's rules are added with
// `event += handler` and stay for the dataset's life; a screen attaches with
// `auto sub = event.attach(handler)` and is detached when the subscription
// goes. Rules run first, in the order added, then the screens' listeners in
// the order attached. A listener may attach or detach others while it runs:
// the call in progress still runs the listeners present when it began.
template<typename R, typename... Args>
class EventListeners<R(Args...)>
{
public:
    using Handler = std::function<R(Args...)>;

    EventListeners() = default;
    EventListeners(const EventListeners &) = delete;
    EventListeners &operator=(const EventListeners &) = delete;

    EventListeners &operator+=(Handler handler)
    {
        if (handler)
            m_rules.push_back(std::make_shared<const Handler>(std::move(handler)));
        return *this;
    }

    [[nodiscard]] Subscription attach(Handler handler)
    {
        if (!handler)
            return {};
        if (!m_screens)
            m_screens = std::make_shared<Screens>();
        const quint64 id = ++m_screens->lastId;
        m_screens->listeners.push_back({id, std::make_shared<const Handler>(std::move(handler))});
        return Subscription([screens = std::weak_ptr<Screens>(m_screens), id] {
            if (const auto alive = screens.lock())
                std::erase_if(alive->listeners, [id](const auto &entry) { return entry.id == id; });
        });
    }

    // Drops every rule added with +=: for a data module replacing the
    // standard handlers its datasets are given. Screens keep theirs.
    void clearRules() { m_rules.clear(); }

    bool isEmpty() const { return m_rules.empty() && (!m_screens || m_screens->listeners.empty()); }
    explicit operator bool() const { return !isEmpty(); }

    // Calls visit(handler) for every listener in order; visit answers whether
    // to go on.
    template<typename Visit>
    void visit(Visit &&visit) const
    {
        const size_t screens = m_screens ? m_screens->listeners.size() : 0;
        if (m_rules.size() + screens <= 1) {
            // The common case, without a copy of the list.
            if (const auto handler = m_rules.empty()
                    ? (screens ? m_screens->listeners.front().handler : nullptr)
                    : m_rules.front())
                visit(*handler);
            return;
        }
        for (const auto &handler : snapshot()) {
            if (!visit(*handler))
                return;
        }
    }

    // Runs every listener in order.
    void operator()(Args... args) const
    {
        visit([&](const Handler &handler) {
            handler(args...);
            return true;
        });
    }

private:
    struct Screens
    {
        struct Entry
        {
            quint64 id;
            std::shared_ptr<const Handler> handler;
        };
        std::vector<Entry> listeners;
        quint64 lastId = 0;
    };

    std::vector<std::shared_ptr<const Handler>> snapshot() const
    {
        std::vector<std::shared_ptr<const Handler>> all = m_rules;
        if (m_screens) {
            for (const auto &entry : m_screens->listeners)
                all.push_back(entry.handler);
        }
        return all;
    }

    std::vector<std::shared_ptr<const Handler>> m_rules;
    std::shared_ptr<Screens> m_screens;
};

} // namespace core::data
