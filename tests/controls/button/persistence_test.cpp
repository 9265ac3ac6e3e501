/*
 * Tests how button properties are read from and written to a PropertyBag. The checks cover the
 * defaults an empty bag gives, the stored kind of each key and its round trip through JSON, and
 * which keys a save writes. They also cover tolerance of lower-case keys and other numeric kinds,
 * and the PersistError raised for a bad entry. ExpectSame compares two ButtonProperties field by
 * field, and LoadDefaults spells out what reading an empty bag with Defaults() must give. The Keys
 * table pairs each saved key with its stored kind and a setter that gives a non-default value.
 */
#include "controls/button/persistence.h"

#include "platform/bag/persist_error.h"

#include <QImage>

#include <functional>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Distinct values let a test tell a colour that fell back to the defaults from one that was read
// from the bag.
constexpr ColorValue kFace = 0x302010, kText = 0x322212;

// These are the fallbacks for absent keys; LoadDefaults uses this same font, so its comparison
// goes through SameAs.
ButtonLoadDefaults Defaults()
{
    return ButtonLoadDefaults{FontObject::Make(QStringLiteral("Current Face"), 9), kFace, kText};
}

// A 3 x 2 image of one colour keeps the pictures small, while different colours still give
// pictures SameAs can tell apart.
PictureRef Pic(QRgb colour, PictureType type = PictureType::Bitmap)
{
    QImage img(3, 2, QImage::Format_ARGB32);
    img.fill(colour);
    return Picture::FromImage(img, type);
}

bool SamePic(const PictureRef& a, const PictureRef& b)
{
    // Two null pictures count as equal through a == b; a null and a non-null picture never do.
    return a == b || (a && b && a->SameAs(*b));
}

// The surface always holds a pointer picture, so "none" saves as an empty one.
bool SamePointerPic(const PictureRef& a, const PictureRef& b)
{
    const bool aNone = !a || a->IsEmpty(), bNone = !b || b->IsEmpty();
    return (aNone && bNone) || SamePic(a, b);
}

// Field by field, with the field's name on failure.
void ExpectSame(const ButtonProperties& a, const ButtonProperties& b, const char* context)
{
    SCOPED_TRACE(context);
    EXPECT_EQ(a.buttonType, b.buttonType) << "ButtonType";
    EXPECT_EQ(a.caption, b.caption) << "Caption";
    EXPECT_EQ(a.enabled, b.enabled) << "Enabled";
    // Both fonts must be non-null, so a missing font on either side fails the comparison.
    EXPECT_TRUE(a.font && b.font && a.font->SameAs(*b.font)) << "Font";
    EXPECT_EQ(a.colorScheme, b.colorScheme) << "ColorScheme";
    EXPECT_EQ(a.showFocusRect, b.showFocusRect) << "ShowFocusRect";
    EXPECT_EQ(a.backColor, b.backColor) << "BackColor";
    EXPECT_EQ(a.backOver, b.backOver) << "BackOver";
    EXPECT_EQ(a.foreColor, b.foreColor) << "ForeColor";
    EXPECT_EQ(a.foreOver, b.foreOver) << "ForeOver";
    EXPECT_EQ(a.maskColor, b.maskColor) << "MaskColor";
    EXPECT_EQ(a.mousePointer, b.mousePointer) << "MousePointer";
    EXPECT_TRUE(SamePointerPic(a.mouseIcon, b.mouseIcon)) << "MouseIcon";
    EXPECT_TRUE(SamePic(a.pictureNormal, b.pictureNormal)) << "PictureNormal";
    EXPECT_TRUE(SamePic(a.pictureOver, b.pictureOver)) << "PictureOver";
    EXPECT_EQ(a.useMaskColor, b.useMaskColor) << "UseMaskColor";
    EXPECT_EQ(a.softBevel, b.softBevel) << "SoftBevel";
    EXPECT_EQ(a.picturePosition, b.picturePosition) << "PicturePosition";
    EXPECT_EQ(a.useGreyscale, b.useGreyscale) << "UseGreyscale";
    EXPECT_EQ(a.specialEffect, b.specialEffect) << "SpecialEffect";
    EXPECT_EQ(a.handPointer, b.handPointer) << "HandPointer";
    EXPECT_EQ(a.checkBoxBehaviour, b.checkBoxBehaviour) << "CheckBoxBehaviour";
    EXPECT_EQ(a.value, b.value) << "Value";
}

// The load defaults, written out by hand.
ButtonProperties LoadDefaults()
{
    // Fields not set here keep ButtonProperties' own initialisers; the samples in the Keys table
    // change them away from those values.
    ButtonProperties p;
    p.buttonType = ButtonType::DoubleBevel;
    p.caption = QString();
    p.enabled = true;
    p.font = Defaults().currentFont;
    p.colorScheme = ColorScheme::SystemColors;
    p.showFocusRect = true;
    // BackOver and ForeOver fall back to the back and fore colours rather than to values of their
    // own.
    p.backColor = p.backOver = kFace;
    p.foreColor = p.foreOver = kText;
    p.maskColor = 0xC0C0C0;
    p.mousePointer = 0;
    p.useMaskColor = true;
    p.picturePosition = PicturePosition::PictureLeft;
    p.specialEffect = SpecialEffect::NoEffect;
    return p;
}

// Each row stands for one saved key; stored is the kind WriteButtonProperties must use for it. The
// rows must be in the same order as button_key::kSaved, because the first test compares the two
// lists.
struct KeyRow {
    const char* key;
    PropertyKind stored;
    std::function<void(ButtonProperties&)> sample;  // a value other than the default
};

const std::vector<KeyRow>& Keys()
{
    // Built once because it is static. The samples cover edge values: colours with the high bit
    // set such as 0x8000000F, the smallest Int16 for the mouse pointer, and a fractional font
    // size.
    static const std::vector<KeyRow> rows = {
        {"BTYPE", PropertyKind::Int32, [](auto& p) { p.buttonType = ButtonType::ShadedPanel; }},
        {"TX", PropertyKind::Text, [](auto& p) { p.caption = QStringLiteral("Save &As"); }},
        {"ENAB", PropertyKind::Bool, [](auto& p) { p.enabled = false; }},
        {"FONT", PropertyKind::Font,
         [](auto& p) { p.font = FontObject::Make(QStringLiteral("Verdana"), 10.5, true, true, true); }},
        {"COLTYPE", PropertyKind::Int32, [](auto& p) { p.colorScheme = ColorScheme::ContainerColors; }},
        {"FOCUSR", PropertyKind::Bool, [](auto& p) { p.showFocusRect = false; }},
        {"BCOL", PropertyKind::Int32, [](auto& p) { p.backColor = 0x8000000F; }},
        {"BCOLO", PropertyKind::Int32, [](auto& p) { p.backOver = 0x00123456; }},
        {"FCOL", PropertyKind::Int32, [](auto& p) { p.foreColor = 0x00FF0000; }},
        {"FCOLO", PropertyKind::Int32, [](auto& p) { p.foreOver = 0x80000012; }},
        {"MCOL", PropertyKind::Int32, [](auto& p) { p.maskColor = 0x00FF00FF; }},
        {"MPTR", PropertyKind::Int16, [](auto& p) { p.mousePointer = -32768; }},
        {"MICON", PropertyKind::Picture, [](auto& p) { p.mouseIcon = Pic(0xFF00FF00, PictureType::Icon); }},
        {"PICN", PropertyKind::Picture, [](auto& p) { p.pictureNormal = Pic(0xFF112233); }},
        {"PICH", PropertyKind::Picture, [](auto& p) { p.pictureOver = Pic(0xFF445566, PictureType::Icon); }},
        {"UMCOL", PropertyKind::Bool, [](auto& p) { p.useMaskColor = false; }},
        {"SOFT", PropertyKind::Bool, [](auto& p) { p.softBevel = true; }},
        {"PICPOS", PropertyKind::Int32, [](auto& p) { p.picturePosition = PicturePosition::PictureBehind; }},
        {"NGREY", PropertyKind::Bool, [](auto& p) { p.useGreyscale = true; }},
        {"FX", PropertyKind::Int32, [](auto& p) { p.specialEffect = SpecialEffect::Shadowed; }},
        {"HAND", PropertyKind::Bool, [](auto& p) { p.handPointer = true; }},
        {"CHECK", PropertyKind::Bool, [](auto& p) { p.checkBoxBehaviour = true; }},
        {"VALUE", PropertyKind::Bool, [](auto& p) { p.value = true; }},
    };
    return rows;
}

PropertyBag ThroughJson(const PropertyBag& bag)
{
    // Serialising to JSON and parsing back puts the file format into every round trip; "form.json"
    // becomes the source name that errors report.
    return PropertyBag::FromJson(bag.ToJson(), QStringLiteral("form.json"), QString());
}

}  // namespace

TEST(ButtonPersistence, EveryKeyDefaultStoredFormAndRoundTrip)
{
    // An empty bag must give exactly the hand-written defaults.
    ExpectSame(ReadButtonProperties(PropertyBag(), Defaults()), LoadDefaults(), "empty bag");

    QStringList tableKeys;
    for (const KeyRow& row : Keys()) {
        tableKeys << QString::fromLatin1(row.key);
        // Only one field differs from the defaults, so a read that dropped or swapped that key
        // shows up as a single named failure.
        ButtonProperties p = LoadDefaults();
        row.sample(p);
        PropertyBag bag;
        WriteButtonProperties(bag, p);
        const PropertyValue* v = bag.Find(QString::fromLatin1(row.key));
        ASSERT_NE(v, nullptr) << row.key;
        EXPECT_EQ(v->kind, row.stored) << row.key;
        // Reading with Defaults() is valid because every other field already holds a default
        // value.
        ExpectSame(ReadButtonProperties(ThroughJson(bag), Defaults()), p, row.key);
    }
    QStringList expectedKeys;
    for (const char* k : button_key::kSaved)
        expectedKeys << QString::fromLatin1(k);
    // The table must list exactly the keys in kSaved and in the same order, so a new saved key
    // also needs a row here.
    EXPECT_EQ(tableKeys, expectedKeys);
}

TEST(ButtonPersistence, SavedBagHoldsEveryKeyButEmptyPictures)
{
    PropertyBag bag;
    // Even default values are written; only PICN and PICH are left out when their pictures are
    // null, and Keys() must follow kSaved order.
    WriteButtonProperties(bag, LoadDefaults());
    QStringList expected;
    for (const char* k : button_key::kSaved)
        if (QString::fromLatin1(k) != QStringLiteral("PICN") && QString::fromLatin1(k) != QStringLiteral("PICH"))
            expected << QString::fromLatin1(k);
    EXPECT_EQ(bag.Keys(), expected);
    // No mouse icon is saved as an empty picture object, not left out.
    ASSERT_TRUE(bag.ReadPicture(QStringLiteral("MICON"), nullptr));
    EXPECT_TRUE(bag.ReadPicture(QStringLiteral("MICON"), nullptr)->IsEmpty());
    // A true boolean is stored as the number -1.
    EXPECT_EQ(bag.Find(QStringLiteral("ENAB"))->number, -1);
}

// Key lookup ignores case, and the reader accepts other numeric kinds for the same field. An Int16
// is read for an Int32 field, any non-zero raw bool counts as true, a Color kind works for a
// colour, and an Int32 that fits 16 bits works for the mouse pointer. Type 13 reads as Oval.
TEST(ButtonPersistence, DesignDataInLowerCaseWithOtherNumericKinds)
{
    PropertyBag bag;
    bag.Set(QStringLiteral("btype"), PropertyValue::Int16(13));
    bag.Set(QStringLiteral("enab"), PropertyValue::BoolRaw(1));  // any non-zero is true
    bag.Set(QStringLiteral("bcol"), PropertyValue::Color(0x00ABCDEF));
    bag.Set(QStringLiteral("mptr"), PropertyValue::Int32(2));
    bag.Set(QStringLiteral("fx"), PropertyValue::Int32(7));  // outside the list, kept as is
    const ButtonProperties p = ReadButtonProperties(bag, Defaults());
    EXPECT_EQ(p.buttonType, ButtonType::Oval);
    EXPECT_TRUE(p.enabled);
    EXPECT_EQ(p.backColor, 0x00ABCDEFu);
    EXPECT_EQ(p.backOver, 0x00ABCDEFu);  // the BackColor just read
    // ForeOver had no ForeColor entry to follow, so it keeps the default text colour.
    EXPECT_EQ(p.foreOver, kText);
    EXPECT_EQ(p.mousePointer, 2);
    // A special-effect value outside the known list is not rejected or clamped.
    EXPECT_EQ(ToInt(p.specialEffect), 7);
}

// Each row holds one key with a value of the wrong kind, or with a number too big for its field.
// The read must throw a PersistError whose key matches ignoring case, whose file is the bag's
// source file, and whose message contains the key.
TEST(ButtonPersistence, BadEntriesNameTheirKey)
{
    // clang-format off
    struct Row {
        const char* key;
        PropertyValue value;
    } rows[] = {
        {"BTYPE", PropertyValue::Text(QStringLiteral("2"))},
        {"TX", PropertyValue::Int32(5)},
        {"FONT", PropertyValue::Int32(1)},
        {"BCOL", PropertyValue::Text(QStringLiteral("red"))},
        {"MPTR", PropertyValue::Int32(70000)},  // does not fit 16 bits
        {"PICN", PropertyValue::Text(QStringLiteral("a.png"))},
        {"VALUE", PropertyValue::Font(FontObject::Make(QStringLiteral("x"), 8))},
    };
    // clang-format on
    for (const auto& r : rows) {
        PropertyBag bag;
        bag.SetSourceFile(QStringLiteral("form.json"));
        // A valid TX is set first so that only the row's entry can fail; in the TX row the bad
        // value replaces it.
        bag.Set(QStringLiteral("TX"), PropertyValue::Text(QStringLiteral("ok")));
        bag.Set(QString::fromLatin1(r.key), r.value);
        try {
            ReadButtonProperties(bag, Defaults());
            // Reaching this line means the read accepted the bad entry.
            ADD_FAILURE() << r.key << " read without error";
        } catch (const PersistError& e) {
            EXPECT_EQ(e.Key().toUpper(), QString::fromLatin1(r.key));
            EXPECT_EQ(e.File(), QStringLiteral("form.json"));
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromLatin1(r.key), Qt::CaseInsensitive))
                << e.what();
        }
    }
}
