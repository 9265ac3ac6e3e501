/*
 * Maps a stretch of a file read-only, then closes the descriptor at once, since the mapping stays
 * valid without it. The file must be a regular file that holds the whole stretch, and the mapping
 * starts at the page boundary at or below offset. The MappedBytes it returns shows only the
 * requested bytes, and it unmaps the whole page-aligned region when the last shared_ptr goes.
 */
#include "locator/mapped_bytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

std::shared_ptr<const MappedBytes> MappedBytes::Map(const std::string& path, uint64_t offset, size_t size)
{
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    const uint64_t page = static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
    // mmap takes only page-aligned file offsets: with 4096-byte pages and offset 10000, start is
    // 8192 and the data begins 1808 bytes into the mapping.
    const uint64_t start = offset / page * page;
    void* base = MAP_FAILED;
    if (size > 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && offset <= static_cast<uint64_t>(st.st_size)
        && size <= static_cast<uint64_t>(st.st_size) - offset) {
        // Populated in one call: touched page by page, each would fault on its own.
        base = ::mmap(nullptr, offset - start + size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd,
                      static_cast<off_t>(start));
    }
    ::close(fd);
    if (base == MAP_FAILED)
        return nullptr;
    const size_t mapped = static_cast<size_t>(offset - start + size);
    return std::shared_ptr<const MappedBytes>(
        new MappedBytes(base, mapped, static_cast<const char*>(base) + (offset - start), size));
}

MappedBytes::~MappedBytes()
{
    ::munmap(base_, mapped_);
}

}  // namespace quorvane
