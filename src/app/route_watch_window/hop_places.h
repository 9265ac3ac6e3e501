#pragma once
// Country and AS of the addresses on a watched route, from our own database, looked up once
// per address: the table asks again every second.

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quorvane {

class Locator;

struct HopPlace {
    QString code;  // the country's; empty for a special-purpose block or nothing found
    QString name;  // the country's, or the block's registry name
    std::optional<uint32_t> asNumber;
    QString organisation;

    // "United States (US)", a block's name, or empty.
    QString CountryText() const;
    // "AS15169 Google LLC", or empty.
    QString AsText() const;
};

class HopPlaces {
public:
    explicit HopPlaces(std::string databasePath);
    ~HopPlaces();
    HopPlaces(const HopPlaces&) = delete;
    HopPlaces& operator=(const HopPlaces&) = delete;

    // Empty for text that is no address, and for every address when the database fails.
    const HopPlace& Of(const QString& address);

private:
    std::string databasePath_;
    std::unique_ptr<Locator> locator_;
    bool failed_ = false;
    QHash<QString, HopPlace> known_;
};

}  // namespace quorvane
