#pragma once

#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace tq4::engine {

// A fixed array of plain values that starts all zero bytes. It comes from calloc, so the
// system hands out zeroed pages as they are first touched instead of the program clearing
// the whole table up front: a 40 MB table costs nothing until it fills. Requires a type for
// which all zero bytes are a valid value.
template <class T>
class ZeroedArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    // Requires size > 0 (asserted); throws std::bad_alloc when memory runs out.
    explicit ZeroedArray(std::size_t size)
        : size_(size), data_(static_cast<T*>(std::calloc(size, sizeof(T)))) {
        assert(size > 0);
        if (!data_) throw std::bad_alloc();
    }

    std::size_t size() const { return size_; }
    T& operator[](std::size_t i) { return data_.get()[i]; }
    const T& operator[](std::size_t i) const { return data_.get()[i]; }

private:
    struct Free {
        void operator()(T* p) const { std::free(p); }
    };
    std::size_t size_;
    std::unique_ptr<T, Free> data_;
};

}  // namespace tq4::engine
