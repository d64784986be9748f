// Two members that belong to one object and never pass to its copies. They let classes whose copies share pointers keep
// their member-wise copying and still be destroyed in any order.
#pragma once

#include <functional>
#include <memory>
#include <utility>

// Lets others see whether its owner still exists.
class Lifetime
{
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    // An owner keeps its own token whatever it is assigned, so assigning one to itself changes nothing.
    Lifetime& operator=(const Lifetime&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

    std::weak_ptr<const void> Watch() const { return m_token; }

private:
    std::shared_ptr<const void> m_token = std::make_shared<char>();
};

// Takes its owner off another object's list, at the latest when the owner is destroyed or assigned to.
class Subscription
{
public:
    Subscription() = default;
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription& other)
    {
        if (this != &other)
            End();
        return *this;
    }
    ~Subscription() { End(); }

    void Begin(std::function<void()> unsubscribe)
    {
        End();
        m_unsubscribe = std::move(unsubscribe);
    }

    bool IsActive() const { return static_cast<bool>(m_unsubscribe); }

    void End()
    {
        if (const auto unsubscribe = std::exchange(m_unsubscribe, nullptr))
            unsubscribe();
    }

private:
    std::function<void()> m_unsubscribe;
};
