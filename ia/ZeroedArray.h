#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include <sys/mman.h>

namespace tq4::engine {

// A fixed array of plain values that starts all zero bytes. The memory is mapped from the
// system, which hands out zeroed pages as they are first touched instead of the program
// clearing the whole table up front: a 40 MB table costs nothing until it fills. A large
// array is asked for in huge pages (2 MB where the system has them): a table probed at
// random misses the address cache on nearly every probe with 4 KB pages, and takes a page
// fault at nearly every first touch. Requires a type for which all zero bytes are a valid
// value.
template <class T>
class ZeroedArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    // Requires size > 0 (asserted); throws std::bad_alloc when memory runs out.
    explicit ZeroedArray(std::size_t size) : size_(size) {
        assert(size > 0);
        const std::size_t bytes = size * sizeof(T);
        if (bytes < kHugePage) {
            mapped_ = bytes;
            base_ = ::mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                           -1, 0);
            if (base_ == MAP_FAILED) throw std::bad_alloc();
            data_ = static_cast<T*>(base_);
            return;
        }
        // Over-allocate by one huge page and start at a huge-page boundary, so that every
        // huge page of the array can be backed by one.
        mapped_ = bytes + kHugePage;
        base_ =
            ::mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base_ == MAP_FAILED) throw std::bad_alloc();
        const auto address = reinterpret_cast<std::uintptr_t>(base_);
        const std::uintptr_t aligned = (address + kHugePage - 1) & ~(kHugePage - 1);
        char* const start = static_cast<char*>(base_) + (aligned - address);
#ifdef MADV_HUGEPAGE
        // A hint only: where huge pages are off the array works with small ones.
        ::madvise(start, bytes, MADV_HUGEPAGE);
#endif
        data_ = reinterpret_cast<T*>(start);
    }
    ~ZeroedArray() {
        ::munmap(base_, mapped_);
    }
    ZeroedArray(const ZeroedArray&) = delete;
    ZeroedArray& operator=(const ZeroedArray&) = delete;

    std::size_t size() const {
        return size_;
    }
    T& operator[](std::size_t i) {
        return data_[i];
    }
    const T& operator[](std::size_t i) const {
        return data_[i];
    }

private:
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    std::size_t size_;
    std::size_t mapped_ = 0;
    void* base_ = nullptr;
    T* data_ = nullptr;
};

}  // namespace tq4::engine
