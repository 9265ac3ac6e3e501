#include "locate_stream.h"

#include "locator/address_number.h"
#include "platform/checked.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace quorvane {

Locate::Locate(const std::string& databasePath) : db_(databasePath)
{
    db_.Select({"Code", "Country"});
}

void Locate::LoadTable()
{
    tableTried_ = true;
    table_ = RangeTable::Load(db_);
}

bool Locate::One(std::string_view address, std::string& out)
{
    std::optional<double> n;
    try {
        n = AddressNumber(address);
    } catch (const OverflowError&) {
        // More dots than a count can hold: malformed, like any other.
    }
    std::string_view code, country;
    bool found = false;
    if (n) {
        if (table_) {
            if (const std::optional<uint32_t> key = AddressKey(*n)) {
                if (const RangeTable::Answer* answer = table_->Find(*key)) {
                    found = true;
                    code = answer->code;
                    country = answer->country;
                }
            }
        } else if (db_.Find(*n)) {
            found = true;
            code = db_.Text(0);
            country = db_.Text(1);
        }
    }
    out.append(address).append(1, '\t').append(code).append(1, '\t').append(country).append(1, '\n');
    return found;
}

bool Locate::Stream(int inFd, int outFd)
{
    if (!tableTried_)
        LoadTable();
    bool all = true;
    std::vector<char> buffer(1 << 16);
    std::string pending;  // a line split between reads
    std::string out;
    const auto answer = [&](std::string_view line) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        all = One(line, out) && all;
    };
    for (;;) {
        const ssize_t got = ::read(inFd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        std::string_view chunk(buffer.data(), static_cast<size_t>(got));
        for (size_t nl; (nl = chunk.find('\n')) != std::string_view::npos; chunk.remove_prefix(nl + 1)) {
            if (pending.empty()) {
                answer(chunk.substr(0, nl));
            } else {
                pending.append(chunk.substr(0, nl));
                answer(pending);
                pending.clear();
            }
        }
        pending.append(chunk);
        WriteAll(outFd, out);
        out.clear();
    }
    if (!pending.empty())
        answer(pending);
    WriteAll(outFd, out);
    return all;
}

void WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            throw std::runtime_error(std::string("cannot write the answers: ") + std::strerror(errno));
        text.remove_prefix(static_cast<size_t>(put));
    }
}

}  // namespace quorvane
