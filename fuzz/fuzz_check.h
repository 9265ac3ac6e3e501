#pragma once
// What the fuzz targets share: a check that aborts (so libFuzzer and the replay driver both
// stop on it) and a reader of the fuzzer's bytes as choices and text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace quorvane::fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property violated: %s\n", file, line, what);
    std::abort();
}

// The fuzzer's bytes: a few leading bytes steer the target, the rest is the text under test.
class Input {
public:
    Input(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    uint8_t Byte()
    {
        if (rest_.empty())
            return 0;
        const auto b = static_cast<uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    std::string_view Rest() const { return rest_; }

    // Up to `most` cut points into the rest (ascending, may repeat), steered by one byte each.
    std::vector<size_t> Cuts(size_t most)
    {
        const size_t count = Byte() % (most + 1);
        std::vector<uint8_t> steer;
        for (size_t i = 0; i < count; ++i)
            steer.push_back(Byte());
        std::vector<size_t> cuts;
        size_t at = 0;
        for (uint8_t s : steer) {
            at += s % 16 == 0 ? 0 : s % 16 * s % 97;
            cuts.push_back(at < rest_.size() ? at : rest_.size());
        }
        return cuts;
    }

    // The rest split at cuts.
    std::vector<std::string_view> Pieces(const std::vector<size_t>& cuts) const
    {
        std::vector<std::string_view> pieces;
        size_t from = 0;
        for (size_t cut : cuts) {
            pieces.push_back(rest_.substr(from, cut - from));
            from = cut;
        }
        pieces.push_back(rest_.substr(from));
        return pieces;
    }

private:
    std::string_view rest_;
};

}  // namespace quorvane::fuzz

#define FUZZ_CHECK(cond) ((cond) ? void() : ::quorvane::fuzz::Fail(#cond, __FILE__, __LINE__))
