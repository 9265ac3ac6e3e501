// The GPS page's reader of a typed coordinate, with its hemisphere letters. The first byte picks
// the locale and the coordinate (latitude or longitude); the rest is the typed text.

#include "app/map/plotter/map_plotter.h"
#include "fuzz_check.h"
#include "platform/checked.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

using namespace quorvane;

namespace {

// Fails only the documented ways; nothing for text that does not read.
std::optional<int16_t> Read(const QString& text, QChar positive, QChar negative, const QLocale& locale)
{
    try {
        return ReadCoordinate(text, positive, negative, locale);
    } catch (const std::invalid_argument&) {
    } catch (const OverflowError&) {
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const uint8_t pick = input.Byte();
    static const std::array<QLocale, 3> locales = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                                   QLocale(QLocale::French, QLocale::France)};
    const QLocale& locale = locales[pick % 3];
    const bool latitude = pick & 4;
    const QChar positive = latitude ? u'n' : u'e';
    const QChar negative = latitude ? u's' : u'w';
    const std::string_view rest = input.Rest();
    const QString text = QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size()));

    const auto value = Read(text, positive, negative, locale);
    if (value && !text.isEmpty() && !text.back().isLetter()) {
        // A hemisphere letter, either case: the positive one changes nothing, the negative one
        // reads as the negated number (rounded after, so -2.5 and 2.5S agree).
        FUZZ_CHECK(Read(text + positive, positive, negative, locale) == value);
        FUZZ_CHECK(Read(text + positive.toUpper(), positive, negative, locale) == value);
        QLocale reader = locale;
        reader.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        const double typed = reader.toDouble(text.trimmed(), &ok);
        FUZZ_CHECK(ok);
        std::optional<int16_t> negated;
        try {
            negated = RoundHalfUp(-typed);
        } catch (const OverflowError&) {
        }
        FUZZ_CHECK(Read(text + negative.toUpper(), positive, negative, locale) == negated);
    }

    // Any whole or fractional value written in the locale (as typed: no group separators) reads
    // back, rounded half up.
    if (rest.size() >= 3) {
        QLocale writer = locale;
        writer.setNumberOptions(QLocale::OmitGroupSeparator);
        const int whole = static_cast<int16_t>(static_cast<uint8_t>(rest[0]) | static_cast<uint8_t>(rest[1]) << 8);
        const double typed = whole + static_cast<uint8_t>(rest[2]) % 100 / 100.0;
        const auto back = Read(writer.toString(typed, 'f', 2), positive, negative, locale);
        if (typed + 0.5 < 32768.0) {
            FUZZ_CHECK(back == static_cast<int16_t>(std::floor(typed + 0.5)));
            const auto hemisphere = Read(writer.toString(std::fabs(typed), 'f', 2) + (typed < 0 ? negative : positive),
                                         positive, negative, locale);
            FUZZ_CHECK(hemisphere == back);
        } else {
            FUZZ_CHECK(!back);
        }
    }
    return 0;
}
