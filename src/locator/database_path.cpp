/*
 * Builds the two places GPS.db may lie from the running executable's directory and picks the first
 * that exists, else the first.
 */
#include "locator/database_path.h"

#include <filesystem>
#include <system_error>

namespace quorvane {

std::vector<std::string> DatabaseCandidates()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    // Where /proc/self/exe cannot be read, the working directory stands in.
    if (ec)
        dir = fs::current_path(ec);
    return {(dir / "GPS.db").string(), (dir.parent_path() / "share/quorvane/GPS.db").string()};
}

std::string DefaultDatabasePath()
{
    const std::vector<std::string> candidates = DatabaseCandidates();
    for (const std::string& path : candidates) {
        std::error_code ec;
        if (std::filesystem::exists(path, ec))
            return path;
    }
    return candidates.front();
}

}  // namespace quorvane
