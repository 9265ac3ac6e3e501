/*
 * Checks PropertyBag, a keyed store of typed property values that saves to and loads from JSON
 * files. The tests cover round trips of every kind through a file, keys that match under any case
 * and keep their first spelling, and reads that fall back to a default only when a key is absent.
 * They also cover writes that drop a value equal to its default, fonts held by reference, errors
 * for reading the wrong kind, and conversions among the numeric kinds. The fixture writes text to
 * in.json inside a temporary directory and loads it, so the error checks can compare against that
 * path.
 */
#include "platform/bag/property_bag.h"

#include "bag_fixtures.h"
#include "platform/bag/persist_error.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quorvane;
using bagtest::ReadBytes;
using bagtest::WriteBytes;

namespace {

class PropertyBagTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }

    // Each call overwrites in.json and returns a bag freshly loaded from it.
    PropertyBag LoadText(const QByteArray& json)
    {
        const QString path = Path(QStringLiteral("in.json"));
        WriteBytes(path, json);
        PropertyBag bag;
        bag.Load(path);
        return bag;
    }

    QTemporaryDir dir;
};

TEST_F(PropertyBagTest, EveryKindSurvivesAFileRoundTrip)
{
    PropertyBag bag;
    bag.WriteInt16(QStringLiteral("MPTR"), -2);
    bag.WriteInt32(QStringLiteral("BTYPE"), -2000000000);
    bag.WriteBool(QStringLiteral("ENAB"), true);
    // WriteBool stores true as -1 (see the ENAB check below), but this stores the raw number 1,
    // and the round trip must keep 1 rather than normalize it.
    bag.Set(QStringLiteral("SOFT"), PropertyValue::BoolRaw(1));  // as some design data holds it
    bag.WriteBool(QStringLiteral("HAND"), false);
    // Doubled ampersands, quotes and a non-ASCII letter exercise the JSON escaping; the text must
    // come back exactly as written.
    bag.WriteText(QStringLiteral("TX"), QStringLiteral("R&&D \"quoted\" \u00e4"));
    bag.WriteColor(QStringLiteral("BCOL"), 0x8000000Fu);
    bag.WriteColor(QStringLiteral("FCOL"), 0x00563412u);
    bag.WriteFont(QStringLiteral("FONT"), FontObject::Make(QStringLiteral("Verdana"), 8.25, true, false, true));
    bag.WritePicture(QStringLiteral("PICN"), Picture::FromImage(bagtest::SampleImage(), PictureType::Bitmap));
    bag.WritePicture(QStringLiteral("PICH"), Picture::FromImage(bagtest::SampleImage(), PictureType::Icon));
    // An empty picture is a value and is stored, and the null picture set through Set below is
    // stored as a null entry.
    bag.WritePicture(QStringLiteral("MICON"), Picture::Empty());
    bag.Set(QStringLiteral("NOPIC"), PropertyValue::Picture(nullptr));
    bag.SetExtent(2540, 635);

    const QString path = Path(QStringLiteral("bag.json"));
    bag.Save(path);
    PropertyBag back;
    back.Load(path);

    // Each key must come back with the same kind and an equal value, not merely a convertible one.
    ASSERT_EQ(back.Count(), bag.Count());
    for (const QString& key : bag.Keys()) {
        SCOPED_TRACE(key.toStdString());
        const PropertyValue* was = bag.Find(key);
        const PropertyValue* now = back.Find(key);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(static_cast<int>(now->kind), static_cast<int>(was->kind));
        EXPECT_TRUE(*now == *was);
    }
    EXPECT_EQ(back.Find(QStringLiteral("SOFT"))->number, 1);
    EXPECT_TRUE(back.ReadBool(QStringLiteral("SOFT"), false));
    // The null entry reads as nullptr even though the default is not null: a present entry never
    // yields the default.
    EXPECT_EQ(back.ReadPicture(QStringLiteral("NOPIC"), Picture::Empty()), nullptr);
    EXPECT_TRUE(back.ReadPicture(QStringLiteral("MICON"), nullptr)->IsEmpty());
    EXPECT_EQ(back.ReadPicture(QStringLiteral("PICH"), nullptr)->Type(), PictureType::Icon);
    EXPECT_EQ(back.ReadPicture(QStringLiteral("PICN"), nullptr)->Image().pixelColor(11, 0), QColor(0, 255, 0));
    EXPECT_EQ(back.ExtentX(), 2540);
    EXPECT_EQ(back.ExtentY(), 635);

    // The tags keep the kinds apart in the file, and a second save is identical.
    const QByteArray text = ReadBytes(path);
    EXPECT_TRUE(text.contains(R"("MPTR": {
        "i16": -2
    })"))
        << text.constData();
    EXPECT_TRUE(text.contains(R"("NOPIC": {
        "pic": null
    })"));
    // Colors are written as hex strings.
    EXPECT_TRUE(text.contains(R"("color": "0x8000000F")"));
    back.Save(Path(QStringLiteral("again.json")));
    // Saving the loaded bag again must give the same bytes, so key order and formatting depend on
    // the content alone.
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("again.json"))), text);
}

TEST_F(PropertyBagTest, LowerCaseDesignDataReadsUnderAnyCase)
{
    // The lowercase keys here match the uppercase or mixed-case names asked for below, and
    // _extentx and _extenty supply the extent.
    const PropertyBag bag = LoadText(R"({
        "btype": {"i32": 5}, "tx": {"str": "&Ping"}, "enab": {"bool": 0},
        "bcol": {"i32": -2147483633}, "mptr": {"i16": 2},
        "_extentx": {"i32": 2646}, "_extenty": {"i32": 873}
    })");
    EXPECT_EQ(bag.ReadInt32(QStringLiteral("BTYPE"), 2), 5);
    EXPECT_EQ(bag.ReadText(QStringLiteral("TX"), QString()), QStringLiteral("&Ping"));
    EXPECT_FALSE(bag.ReadBool(QStringLiteral("ENAB"), true));
    // The i32 value -2147483633 is -2^31 + 15, which as an unsigned 32-bit color is 0x8000000F.
    EXPECT_EQ(bag.ReadColor(QStringLiteral("BCol"), 0), 0x8000000Fu);
    EXPECT_EQ(bag.ReadInt32(QStringLiteral("MPTR"), 0), 2);  // 16-bit read as 32-bit
    EXPECT_EQ(bag.ExtentX(), 2646);
    EXPECT_EQ(bag.ExtentY(), 873);
}

TEST_F(PropertyBagTest, AbsentKeysGiveTheDefault)
{
    const PropertyBag bag = LoadText(R"({"tx": {"str": ""}})");
    const FontRef font = FontObject::Make(QStringLiteral("Arial"), 10);
    const PictureRef pic = Picture::Empty();
    EXPECT_EQ(bag.ReadInt16(QStringLiteral("OLEDropMode"), 7), 7);
    EXPECT_EQ(bag.ReadInt32(QStringLiteral("BorderStyle"), 1), 1);
    EXPECT_TRUE(bag.ReadBool(QStringLiteral("Enabled"), true));
    EXPECT_EQ(bag.ReadColor(QStringLiteral("BackColor"), 0x8000000Fu), 0x8000000Fu);
    EXPECT_EQ(bag.ReadText(QStringLiteral("Caption"), QStringLiteral("GroupBox2")), QStringLiteral("GroupBox2"));
    // The default font and picture come back as the very same references, not as copies.
    EXPECT_EQ(bag.ReadFont(QStringLiteral("Font"), font), font);
    EXPECT_EQ(bag.ReadPicture(QStringLiteral("PICN"), pic), pic);
    // Present but empty is not absent.
    EXPECT_EQ(bag.ReadText(QStringLiteral("TX"), QStringLiteral("x")), QString());
}

TEST_F(PropertyBagTest, WriteWithDefaultStoresOnlyWhatDiffers)
{
    const FontRef ambient = FontObject::Make(QStringLiteral("MS Sans Serif"), 8.25);
    PropertyBag bag;
    bag.WriteInt32(QStringLiteral("BorderStyle"), 7);  // an older value, to be cleared below
    auto save = [&](int32_t border, const QString& caption, bool enabled, const FontRef& font) {
        // These three-argument writes compare the value with the default. An equal value removes
        // the key, including an entry that already exists, and a different value stores it.
        bag.WriteColor(QStringLiteral("BackColor"), 0x8000000Fu, 0x8000000Fu);
        bag.WriteColor(QStringLiteral("ForeColor"), 0x000000FFu, 0x80000012u);
        bag.WriteFont(QStringLiteral("Font"), font, ambient);
        bag.WriteInt32(QStringLiteral("BorderStyle"), border, 1);
        bag.WriteInt16(QStringLiteral("Appearance"), 1, 1);
        bag.WriteText(QStringLiteral("Caption"), caption, QStringLiteral("GroupBox2"));
        bag.WriteBool(QStringLiteral("Enabled"), enabled, true);
        // A null picture with a null default counts as equal, so it leaves no entry.
        bag.WritePicture(QStringLiteral("Picture"), nullptr, nullptr);
    };
    // An equal copy of the ambient font counts as equal.
    save(1, QStringLiteral("GroupBox2"), true, ambient->Clone());
    EXPECT_EQ(bag.Keys(), QStringList{QStringLiteral("ForeColor")});

    save(0, QStringLiteral("Trace"), false, FontObject::Make(QStringLiteral("MS Sans Serif"), 8.25, true));
    // The keys follow the order of the writes within this save. BorderStyle, which was first
    // before the first save cleared it, now comes after Font, where it was written again.
    EXPECT_EQ(bag.Keys(),
              (QStringList{QStringLiteral("ForeColor"), QStringLiteral("Font"), QStringLiteral("BorderStyle"),
                           QStringLiteral("Caption"), QStringLiteral("Enabled")}));
    EXPECT_EQ(static_cast<int>(bag.Find(QStringLiteral("Enabled"))->kind), static_cast<int>(PropertyKind::Bool));
    // A false bool is stored as 0, against the -1 that true gives.
    EXPECT_EQ(bag.Find(QStringLiteral("Enabled"))->number, 0);
}

TEST_F(PropertyBagTest, WriteWithoutDefaultAlwaysStoresButNoPictureLeavesNoEntry)
{
    PropertyBag bag;
    bag.WriteInt32(QStringLiteral("BTYPE"), 2);
    bag.WriteBool(QStringLiteral("ENAB"), true);
    bag.WriteText(QStringLiteral("TX"), QString());
    bag.WritePicture(QStringLiteral("MICON"), Picture::Empty());
    bag.WritePicture(QStringLiteral("PICN"), Picture::FromImage(bagtest::SampleImage()));
    // Writing a null picture without a default removes the PICN entry, unlike the empty picture
    // kept under MICON.
    bag.WritePicture(QStringLiteral("PICN"), nullptr);
    EXPECT_EQ(
        bag.Keys(),
        (QStringList{QStringLiteral("BTYPE"), QStringLiteral("ENAB"), QStringLiteral("TX"), QStringLiteral("MICON")}));
    EXPECT_EQ(bag.Find(QStringLiteral("ENAB"))->number, -1);

    // A second spelling of a key replaces the value and keeps the first spelling.
    bag.WriteInt32(QStringLiteral("btype"), 5);
    // There are still four keys and BTYPE is still first: the value is replaced in place under its
    // first spelling.
    EXPECT_EQ(bag.Count(), 4);
    EXPECT_EQ(bag.Keys().front(), QStringLiteral("BTYPE"));
    EXPECT_EQ(bag.ReadInt32(QStringLiteral("BType"), 0), 5);
}

TEST_F(PropertyBagTest, FontIsSharedByReferenceWithTheBag)
{
    PropertyBag bag = LoadText(R"({"font": {"font": {"name": "MS Sans Serif", "size": 8.25}}})");
    // Reads under any case return the same FontRef that the bag holds, not a copy.
    const FontRef a = bag.ReadFont(QStringLiteral("FONT"), nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(bag.ReadFont(QStringLiteral("Font"), nullptr), a);

    QSignalSpy changed(a.get(), &FontObject::Changed);
    // Setting the same value twice emits Changed only once, because the second call changes
    // nothing.
    a->SetBold(true);  // as a control's FontBold writer would
    a->SetBold(true);
    EXPECT_EQ(changed.count(), 1);
    // The bag sees the change through the shared object, and its JSON keeps the lowercase font key
    // that was loaded.
    EXPECT_TRUE(bag.ToJson()
                    .value(QStringLiteral("font"))
                    .toObject()
                    .value(QStringLiteral("font"))
                    .toObject()
                    .value(QStringLiteral("bold"))
                    .toBool());
}

struct Mismatch {
    const char* name;
    const char* json;
    std::function<void(const PropertyBag&)> read;
};

TEST_F(PropertyBagTest, ReadingTheWrongKindNamesFileAndKey)
{
    // Each row stores one key under a kind that the reader called does not accept; 40000 is an i32
    // value that does not fit in 16 bits.
    const Mismatch rows[] = {
        {"text as int", R"({"tx": {"str": "1"}})", [](const PropertyBag& b) { b.ReadInt32(QStringLiteral("TX"), 0); }},
        {"int as text", R"({"tx": {"i32": 1}})", [](const PropertyBag& b) { b.ReadText(QStringLiteral("TX"), {}); }},
        {"font as bool", R"({"tx": {"font": {"name": "A", "size": 8}}})",
         [](const PropertyBag& b) { b.ReadBool(QStringLiteral("TX"), true); }},
        {"pic as font", R"({"tx": {"pic": null}})",
         [](const PropertyBag& b) { b.ReadFont(QStringLiteral("TX"), nullptr); }},
        {"color as pic", R"({"tx": {"color": 255}})",
         [](const PropertyBag& b) { b.ReadPicture(QStringLiteral("TX"), nullptr); }},
        {"i32 beyond 16 bits", R"({"tx": {"i32": 40000}})",
         [](const PropertyBag& b) { b.ReadInt16(QStringLiteral("TX"), 0); }},
    };
    for (const Mismatch& row : rows) {
        SCOPED_TRACE(row.name);
        const PropertyBag bag = LoadText(row.json);
        try {
            row.read(bag);
            ADD_FAILURE() << "no error";
        } catch (const PersistError& e) {
            EXPECT_EQ(e.File(), Path(QStringLiteral("in.json")));
            // The error names the key in the spelling asked for, TX, not the stored tx.
            EXPECT_EQ(e.Key(), QStringLiteral("TX"));
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("in.json")));
        }
    }
}

TEST_F(PropertyBagTest, NumericKindsConvert)
{
    // Bool, i16 and color values read as one another, and a color may be given either as a hex
    // string or as a plain number.
    const PropertyBag bag = LoadText(R"({"a": {"bool": 1}, "b": {"i16": -1}, "c": {"color": "0xFFFFFFFF"},
                                          "d": {"bool": true}, "e": {"color": 16711680}})");
    EXPECT_EQ(bag.ReadInt32(QStringLiteral("a"), 0), 1);
    EXPECT_TRUE(bag.ReadBool(QStringLiteral("b"), false));
    // The i16 -1 widens with its sign, so as a color it has all 32 bits set.
    EXPECT_EQ(bag.ReadColor(QStringLiteral("b"), 0), 0xFFFFFFFFu);
    EXPECT_EQ(bag.ReadInt32(QStringLiteral("c"), 0), -1);
    // A JSON true reads as -1, the same value that WriteBool stores for true.
    EXPECT_EQ(bag.ReadInt16(QStringLiteral("d"), 0), -1);
    EXPECT_EQ(bag.ReadColor(QStringLiteral("e"), 0), 0x00FF0000u);
}

}  // namespace
