#pragma once

#include <memory>
#include <vector>

namespace brivio {

/// Objects waiting to be used again. The pool neither resets nor disposes them.
template<class T>
class ObjectPool {
public:
    /// The object returned last, or a new one.
    [[nodiscard]] std::shared_ptr<T> get()
    {
        if (objects_.empty())
            return std::make_shared<T>();
        auto object = std::move(objects_.back());
        objects_.pop_back();
        return object;
    }

    void addToPool(std::shared_ptr<T> object) { objects_.push_back(std::move(object)); }

private:
    std::vector<std::shared_ptr<T>> objects_;
};

class ObjectPools {
public:
    /// The one pool of a class, made on first use.
    template<class T>
    [[nodiscard]] static ObjectPool<T>& get()
    {
        static ObjectPool<T> pool;
        return pool;
    }
};

} // namespace brivio
