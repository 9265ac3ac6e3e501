#pragma once

#include <stdexcept>
#include <string>

namespace quorvane {

// The range database could not answer: missing, unreadable or damaged file, or a table without
// what the lookup needs. what() names the file.
class LocatorError : public std::runtime_error {
public:
    LocatorError(const std::string& path, const std::string& reason)
        : std::runtime_error("address database " + path + ": " + reason), filePath_(path)
    {}
    const std::string& Path() const { return filePath_; }

private:
    std::string filePath_;
};

}  // namespace quorvane
