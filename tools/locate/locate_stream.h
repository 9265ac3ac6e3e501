#pragma once
// The answers of the command-line locator, one line per address. Tab-separated: the address as
// given, the code, the name (a country, or a special-purpose block's name with an empty code),
// with --range the first and last address of the matched range, with --asn the AS number and
// organisation. JSON: one object per line.
// A malformed or unknown address gets empty fields (or an "error" member), so the output stays
// aligned with the input.

#include "locator/locator.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct LocateFormat {
    bool range = false;
    bool json = false;
    bool asn = false;
};

class Locate {
public:
    enum class Outcome { Answered, NotFound, Malformed };

    // Opens the file once (throws LocatorError).
    Locate(const std::string& databasePath, LocateFormat format);

    // Appends the answer line for one address to out.
    Outcome One(std::string_view address, std::string& out);
    // Answers every line of inFd, writing each batch before waiting for more input; a malformed
    // address is named on errFd with its line number. False when any address was not answered.
    bool Stream(int inFd, int outFd, int errFd);

    // Longer lines are malformed; only this much of one is kept (and echoed).
    static constexpr size_t longestLine = 4096;

private:
    Outcome Write(std::string_view address, const Locator::Both& answer, std::string& out);
    void AppendRange(std::string& out, const Location& at) const;
    void AppendAs(std::string& out, const std::optional<AsOwner>& owner) const;
    // An organisation to escape, or JSON.
    [[gnu::noinline]] void AppendAsText(std::string& out, const AsOwner& owner) const;
    void AppendMalformed(std::string_view address, std::string& out) const;

    Locator locator_;
    LocateFormat format_;
};

// Writes all of text to fd; throws std::runtime_error when it cannot.
void WriteAll(int fd, std::string_view text);

}  // namespace quorvane
