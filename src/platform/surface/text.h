#pragma once
// Text options of Surface::DrawText, and the access-key prefix rule:
// "&x" marks x as the access key (underlined), "&&" shows one "&", a lone
// "&" at the end is dropped.

#include <QString>

#include <cstdint>
#include <vector>

namespace quorvane {

enum TextFlag : uint32_t {
    kTextLeft = 0,  // lines start at the rectangle's left (default)
    kTextCenter = 1u << 0,  // each line centred in the rectangle's width
    kTextWordWrap = 1u << 1,  // wrap at word boundaries within the width
    kTextSingleLine = 1u << 2,  // line breaks in the text do not break lines
    kTextNoPrefix = 1u << 3,  // "&" is an ordinary character
    kTextHidePrefix = 1u << 4,  // prefixes removed, nothing underlined
    kTextCalcRect = 1u << 5,  // measure only, draw nothing
    kTextDisabled = 1u << 6,  // embossed disabled look
};
using TextFlags = uint32_t;

struct TextSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const TextSize&, const TextSize&) = default;
};

// The text as shown, and the positions (in `shown`) of the characters the
// prefix rule underlines, in order.
struct PrefixedText {
    QString shown;
    std::vector<int> underlined;
};
PrefixedText ApplyPrefix(const QString& text, TextFlags flags);

}  // namespace quorvane
