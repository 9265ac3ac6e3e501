#pragma once
// The answers of the command-line locator, one line per address: the address as given, a tab,
// the code, a tab, the country; a malformed or unknown address gets two empty fields.

#include "locator/range_database.h"
#include "locator/range_table.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

class Locate {
public:
    // Opens the file once (throws LocatorError).
    explicit Locate(const std::string& databasePath);

    // Appends the answer line for one address to out; false when nothing was found.
    bool One(std::string_view address, std::string& out);
    // Answers every line of the file descriptor, writing each batch before waiting for more input.
    // False when any address was not found.
    bool Stream(int inFd, int outFd);

private:
    void LoadTable();

    RangeDatabase db_;
    std::optional<RangeTable> table_;
    bool tableTried_ = false;
};

// Writes all of text to fd; throws std::runtime_error when it cannot.
void WriteAll(int fd, std::string_view text);

}  // namespace quorvane
