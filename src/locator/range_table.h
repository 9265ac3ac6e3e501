#pragma once
// Every range of the table in memory, for many lookups against one open file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class RangeDatabase;

class RangeTable {
public:
    struct Answer {
        std::string code;
        std::string country;
    };

    // Reads the table once. nullopt when a row does not fit this form (a bound that is not an integer in
    // 0..4294967295, or a repeated BeginRange): the caller then asks the file itself, so the
    // answers stay the file's. Throws LocatorError when the file cannot be read.
    static std::optional<RangeTable> Load(const RangeDatabase& db);

    // Same rule as RangeDatabase::Find: the greatest BeginRange <= key, if its EndRange >= key.
    const Answer* Find(uint32_t key) const;
    size_t Size() const { return begins_.size(); }

private:
    std::vector<uint32_t> begins_;
    std::vector<uint32_t> ends_;
    std::vector<uint32_t> answerOf_;
    std::vector<Answer> answers_;
    // Index of the first range whose begin has these high 16 bits or more: a lookup searches
    // one short stretch instead of the whole table.
    std::vector<uint32_t> firstOf_;
};

}  // namespace quorvane
