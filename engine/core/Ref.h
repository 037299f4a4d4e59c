#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of everything that is shared by counting: nodes, textures, sprite frames, programs.
/// Only Ref changes the count, and only on the main thread.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    [[nodiscard]] int getReferenceCount() const { return m_references; }

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    template <typename T>
    friend class Ref;
    friend class ReleasePool;

    void retain() { ++m_references; }
    void release();

    /// Starts at one, the creator's, so that a constructor can hand out `this` safely.
    int m_references = 1;
};

/// Keeps a counted object alive. It can be declared, moved and destroyed with T only forward-declared.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.m_object, other.m_counted) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get())
    {}
    Ref(Ref&& other) noexcept { swap(other); }
    ~Ref()
    {
        if (m_counted)
            m_counted->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        swap(other);
        return *this;
    }

    /// Makes an object that only the returned handle keeps, bypassing the release pool.
    template <typename... Args>
    [[nodiscard]] static Ref make(Args&&... args)
    {
        Ref handle;
        handle.m_object = new T(std::forward<Args>(args)...);
        handle.m_counted = handle.m_object;
        return handle;
    }

    void reset() { Ref().swap(*this); }

    [[nodiscard]] T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const Ref&) const = default;

private:
    Ref(T* object, RefCounted* counted) : m_object(object), m_counted(counted)
    {
        if (m_counted)
            m_counted->retain();
    }

    void swap(Ref& other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    RefCounted* m_counted = nullptr;
};

/// Keeps freshly made objects alive until the end of the frame, by when their maker has stored or dropped them.
class ReleasePool {
public:
    /// Takes over the creator's reference.
    static void adopt(RefCounted* object);
    [[nodiscard]] static bool contains(const RefCounted* object);
    static void drain();
};

/// Makes an object that lives to the end of the frame, and longer if a parent or a Ref keeps it.
template <typename T, typename... Args>
[[nodiscard]] T* make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    ReleasePool::adopt(object);
    return object;
}

} // namespace engine
