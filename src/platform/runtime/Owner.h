#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace runtime {

class Owner;

/// Tells whether an owner is still there, without keeping it.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Owner* owner);

    [[nodiscard]] bool isOver() const { return token_.expired(); }
    [[nodiscard]] bool belongsTo(const Owner* owner) const { return !isOver() && token_.lock().get() == owner; }

private:
    std::weak_ptr<const Owner> token_;
};

/// Calls a callback with the given arguments, or with none when it takes none; a member function, on the owner.
template<class O, class F, class... Args>
void invokeOn([[maybe_unused]] O* owner, F& callback, [[maybe_unused]] Args&&... args)
{
    if constexpr (std::is_member_function_pointer_v<std::remove_cv_t<F>>) {
        if constexpr (std::is_invocable_v<F&, O*, Args...>)
            (owner->*callback)(std::forward<Args>(args)...);
        else
            (owner->*callback)();
    } else if constexpr (std::is_invocable_v<F&, Args...>) {
        callback(std::forward<Args>(args)...);
    } else {
        callback();
    }
}

/// What a callback belongs to. Listeners, timers and exchanges end with their owner, so they may capture `this`.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// A callable that runs a member function or a lambda while this owner lives, and does nothing afterwards.
    template<class F>
    [[nodiscard]] auto bind(F callback)
    {
        return [lifetime = Lifetime(this), self = this, callback = std::move(callback)](auto&&... args) {
            if (!lifetime.isOver())
                invokeOn(as(self, callback), callback, std::forward<decltype(args)>(args)...);
        };
    }

    /// Ends every callback given so far, and any given later. A display object does this when it is disposed.
    void endLifetime();
    /// Ends every callback given so far and accepts new ones: for a pooled object, or to cancel a group at once.
    void renewLifetime();
    [[nodiscard]] bool isAlive() const { return token_ != nullptr; }
    /// Keeps `object` until this owner's lifetime ends, for what has to end with the owner rather than be checked on:
    /// its destructor runs then.
    void keep(std::shared_ptr<const void> object);

private:
    friend class Lifetime;

    template<class Class, class Member>
    static Class* as(Owner* owner, Member Class::*)
    {
        return static_cast<Class*>(owner);
    }

    template<class F>
    static Owner* as(Owner* owner, const F&)
    {
        return owner;
    }

    std::shared_ptr<const Owner> token_;
    std::vector<std::shared_ptr<const void>> kept_;
};

/// The owner of class-level callbacks, which last as long as the process.
[[nodiscard]] Owner* forever();

} // namespace runtime
