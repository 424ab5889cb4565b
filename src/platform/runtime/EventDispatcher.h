#pragma once

#include "platform/runtime/Owner.h"

#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace runtime {

/// A kind of event and the data that it carries: `inline constexpr EventType<int> SCORED{"Scored"};`
template<class Data = void>
struct EventType {
    std::string_view name;
};

/// Delivers events at once, in the order in which the listeners were added. A listener added during a dispatch
/// misses that event; one removed during it is skipped.
class EventDispatcher : public Owner {
public:
    /// The listener is a member function of the owner, a function or a lambda, and may leave out the data argument.
    /// Adding the same function for the same owner again has no effect. Lambdas that capture are never the same.
    template<class Data, class O, class F>
    void addEventListener(EventType<Data> type, O* owner, F listener)
    {
        const Identity identity = identityOf(listener);
        add(type.name, owner, identity,
            [owner, listener = std::move(listener)]([[maybe_unused]] const void* data) mutable {
                if constexpr (std::is_void_v<Data>)
                    invokeOn(owner, listener);
                else
                    invokeOn(owner, listener, *static_cast<const Data*>(data));
            });
    }

    template<class Data, class F>
    void removeEventListener(EventType<Data> type, const Owner* owner, F listener)
    {
        static_assert(hasIdentity<F>, "Remove a capturing lambda by its owner");
        remove({type.name, owner, identityOf(listener)});
    }

    /// Removes one owner's listeners of this type, or everyone's.
    template<class Data>
    void removeEventListeners(EventType<Data> type, const Owner* owner = nullptr)
    {
        remove({type.name, owner, {}});
    }

    /// Whether anyone listens to this type.
    template<class Data>
    [[nodiscard]] bool hasEventListener(EventType<Data> type) const
    {
        return has({type.name, nullptr, {}});
    }

    /// Removes one owner's listeners of every type, or everyone's.
    void removeEventListeners(const Owner* owner = nullptr) { remove({{}, owner, {}}); }

    void dispatchEventWith(EventType<> type) const { dispatch(type.name, nullptr); }

    template<class Data>
    void dispatchEventWith(EventType<Data> type, const std::type_identity_t<Data>& data) const
    {
        dispatch(type.name, std::addressof(data));
    }

private:
    using Identity = std::array<const void*, 2>;
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    /// Selects listeners; an empty part matches all.
    struct Filter {
        std::string_view type;
        const Owner* owner;
        Identity identity;

        [[nodiscard]] bool matches(const Listener& listener) const;
    };

    template<class F>
    static constexpr bool hasIdentity = std::is_member_pointer_v<F> || std::is_pointer_v<F> || std::is_empty_v<F>;

    template<class F>
    static Identity identityOf([[maybe_unused]] const F& listener)
    {
        Identity identity{};
        if constexpr (std::is_empty_v<F>)
            identity[0] = &typeid(F);
        else if constexpr (hasIdentity<F>)
            std::memcpy(identity.data(), &listener, sizeof listener);
        return identity;
    }

    void add(std::string_view type, const Owner* owner, Identity identity, std::function<void(const void*)> call);
    void remove(const Filter& filter);
    [[nodiscard]] bool has(const Filter& filter) const;
    void dispatch(std::string_view type, const void* data) const;
    [[nodiscard]] std::shared_ptr<Listeners> activeListeners() const;

    /// Replaced on every change, so that a dispatch keeps its snapshot without copying.
    std::shared_ptr<const Listeners> listeners_;
};

} // namespace runtime
