#pragma once
// An allocator for the large arrays of a packed index: their pages are mapped in one system call
// up front, where touching them one by one costs a page fault each (on a virtual machine, more
// than reading the index itself). resize() leaves new elements uninitialised: they are read over
// at once, and zeroing them first cost more than the reading.

#include <cstddef>
#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace quorvane {

template <typename T>
struct PopulatedAllocator {
    using value_type = T;
    static constexpr size_t smallest = size_t{1} << 16;  // below this, malloc's pages serve
    static constexpr size_t huge = size_t{1} << 21;
    static size_t Mapped(size_t bytes) { return (bytes + huge - 1) & ~(huge - 1); }

    PopulatedAllocator() = default;
    template <typename U>
    PopulatedAllocator(const PopulatedAllocator<U>&)
    {}

    T* allocate(size_t n)
    {
        if (n > SIZE_MAX / sizeof(T))
            throw std::bad_array_new_length();
        const size_t bytes = n * sizeof(T);
        if (bytes < smallest)
            return static_cast<T*>(::operator new(bytes));
        // Huge pages where the system gives them: one fault per 2 MiB instead of one per 4 KiB.
        const size_t mapped = Mapped(bytes);
        void* p = ::mmap(nullptr, mapped + huge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        auto* start = static_cast<char*>(p);
        auto* aligned = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(start) + huge - 1) & ~(huge - 1));
        if (aligned != start)
            ::munmap(start, static_cast<size_t>(aligned - start));
        if (const size_t after = huge - static_cast<size_t>(aligned - start))
            ::munmap(aligned + mapped, after);
        ::madvise(aligned, mapped, MADV_HUGEPAGE);
        ::madvise(aligned, mapped, MADV_POPULATE_WRITE);
        return reinterpret_cast<T*>(aligned);
    }
    template <typename U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    void deallocate(T* p, size_t n)
    {
        const size_t bytes = n * sizeof(T);
        if (bytes < smallest)
            ::operator delete(p);
        else
            ::munmap(p, Mapped(bytes));
    }
    template <typename U>
    friend bool operator==(const PopulatedAllocator&, const PopulatedAllocator<U>&)
    {
        return true;
    }
};

}  // namespace quorvane
