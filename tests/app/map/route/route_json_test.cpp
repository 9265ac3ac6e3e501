/*
 * Tests that a traced route is written as JSON with one object per hop, where every key is present
 * and set to null when unknown. RecordedRoute builds a fixed route from the recorded IPv4 trace,
 * using a small owner lookup and one country position. SaveRouteJson writes the route to a file
 * and returns an empty string on success or an error text otherwise. RouteJson builds the same
 * object and lets the caller add fields to each hop.
 */
#include "app/map/route/route_json.h"

#include "app/map/route/locate_hops.h"
#include "tests/support/trace_fixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::route;

namespace {

// The recorded IPv4 trace, owned as the fixtures say; Germany also has its AS
// and a position, the other countries neither.
RouteRecord RecordedRoute()
{
    // Only DE owners get a country name, AS and organisation; the rest keep just the code, so the
    // output shows both filled and null owner fields.
    const auto ownerOf = [](const QString& address) {
        HopOwner owner{test::FixtureCountryOf(address), {}, {}, {}};
        if (owner.countryCode == "DE") {
            owner.country = QStringLiteral("Germany");
            owner.asn = 3320;
            owner.organisation = QStringLiteral("Deutsche Telekom AG");
        }
        return owner;
    };
    RouteRecord route;
    route.target = QStringLiteral("far.example.jp");
    // The fixed offset of 3600 seconds gives the "+01:00" suffix checked below.
    route.finished = QDateTime(QDate(2026, 12, 13), QTime(10, 42, 7), QTimeZone(3600));
    // As the checks below show, only the first field (the key) and the fourth (its value) reach
    // the JSON, and an empty fourth is written as null.
    route.data = {{"country", "Country ranges", "ip-country", "2.3.2026061719", "", ""},
                  {"asn", "AS ranges", "asn", "", "", ""}};
    // Only DE has a position, so only DE hops get a latitude and longitude.
    route.hops = LocateHops(ReadTraceHops(test::kTraceV4), OwnerOfAddress(ownerOf), {{"DE", {"DE", 51.2, 10.4}}});
    return route;
}

// If the file cannot be opened, an empty object is returned, so the later checks fail on missing
// keys instead of aborting. A parse error is reported but does not stop the test.
QJsonObject ReadBack(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return doc.object();
}

TEST(RouteJson, TheWrittenFileParsesWithEveryField)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("route.json");
    ASSERT_EQ(SaveRouteJson(path, RecordedRoute()), "");

    const QJsonObject route = ReadBack(path);
    EXPECT_EQ(route["target"], "far.example.jp");
    EXPECT_EQ(route["finished"], "2026-12-13T10:42:07+01:00");
    EXPECT_EQ(route["data"].toObject(), (QJsonObject{{"country", "2.3.2026061719"}, {"asn", QJsonValue()}}));
    const QJsonArray hops = route["hops"].toArray();
    ASSERT_EQ(hops.size(), 13);

    // Index 4 is hop 5, since hops are numbered from 1 and none are dropped.
    const QJsonObject named = hops[4].toObject();  // "core2.fra.example.net [80.156.161.7]", a probe lost
    EXPECT_EQ(named,
              (QJsonObject{{"hop", 5},
                           {"address", "80.156.161.7"},
                           {"name", "core2.fra.example.net"},
                           {"times_ms", QJsonArray{12, QJsonValue(), 13}},
                           {"country_code", "DE"},
                           {"country", "Germany"},
                           {"asn", 3320},
                           {"organisation", "Deutsche Telekom AG"},
                           {"latitude", 51.2},
                           {"longitude", 10.4}}));
    const QJsonObject unanswered = hops[1].toObject();
    EXPECT_EQ(unanswered["hop"], 2);
    // A lost probe is written as null, so times_ms keeps three slots per hop.
    EXPECT_EQ(unanswered["times_ms"], (QJsonArray{QJsonValue(), QJsonValue(), QJsonValue()}));
    for (const char* key : {"address", "name", "country_code", "country", "asn", "organisation", "latitude"})
        EXPECT_TRUE(unanswered[key].isNull()) << key;
    // A country without a position: no place, the code kept.
    const QJsonObject unplaced = hops[8].toObject();
    EXPECT_EQ(unplaced["address"], "206.223.119.4");
    EXPECT_TRUE(unplaced["longitude"].isNull() && unplaced["asn"].isNull());
    EXPECT_EQ(unplaced["country_code"], "US");
    EXPECT_TRUE(hops[2].toObject()["name"].isNull()) << "a bare address has no name";
    // "<1 ms" is written as 0.
    EXPECT_EQ(hops[0].toObject()["times_ms"], (QJsonArray{0, 0, 0}));  // "<1 ms"
}

TEST(RouteJson, ACallerAddsItsOwnFieldsPerHop)
{
    // The callback gets each located hop and its object and may insert keys; hop 3 gets 3 × 10 =
    // 30.
    const QJsonObject route = RouteJson(RecordedRoute(), [](const LocatedHop& hop, QJsonObject& object) {
        object.insert("lost_percent", hop.number * 10);
    });
    const QJsonArray hops = route["hops"].toArray();
    ASSERT_EQ(hops.size(), 13);
    EXPECT_EQ(hops[2].toObject()["lost_percent"], 30);
    EXPECT_EQ(hops[2].toObject()["address"], "87.128.2.1");
}

TEST(RouteJson, AFailedSaveSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A missing parent folder and a path that is itself a folder both return a non-empty reason.
    EXPECT_NE(SaveRouteJson(dir.filePath("missing/route.json"), RecordedRoute()), "");
    EXPECT_NE(SaveRouteJson(dir.path(), RecordedRoute()), "");  // a folder in the way
}

}  // namespace
