#pragma once
// A stretch of a file mapped read-only: the packed indexes are read where the system keeps the
// file's pages, with nothing copied and no memory of the program's own to clear first.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quorvane {

class MappedBytes {
public:
    // size bytes at offset in the file at path; nullptr when the file is shorter, cannot be
    // opened or cannot be mapped.
    static std::shared_ptr<const MappedBytes> Map(const std::string& path, uint64_t offset, size_t size);
    ~MappedBytes();
    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;

    std::string_view Bytes() const { return {data_, size_}; }

private:
    MappedBytes(void* base, size_t mapped, const char* data, size_t size)
        : base_(base), mapped_(mapped), data_(data), size_(size)
    {}

    void* base_;
    size_t mapped_;
    const char* data_;
    size_t size_;
};

}  // namespace quorvane
