/*
 * Checks that FontObject's Changed signal fires once for each setter or Assign call that alters a
 * value, and never for one that keeps it. It also checks that Clone gives an independent copy, and
 * how ToQFont and FromQFont convert to and from QFont. ToQFont draws with the family that
 * MapFontFamily gives for the face name, while Name keeps the name as it was set.
 */
#include "platform/bag/font_object.h"

#include "platform/surface/fonts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

TEST(FontObject, ChangedFiresOncePerRealChange)
{
    const FontRef font = FontObject::Make(QStringLiteral("MS Sans Serif"), 8.25);
    QSignalSpy changed(font.get(), &FontObject::Changed);
    font->SetName(QStringLiteral("MS Sans Serif"));
    font->SetSize(8.25);
    font->SetBold(false);
    // Setters given the values the font already holds emit nothing.
    EXPECT_EQ(changed.count(), 0);

    font->SetName(QStringLiteral("Verdana"));
    font->SetSize(10);
    font->SetBold(true);
    font->SetItalic(true);
    font->SetUnderline(true);
    EXPECT_EQ(changed.count(), 5);

    // Assign with equal values emits nothing. The next Assign changes the name, size and three
    // styles, yet emits once rather than once per field.
    font->Assign(*FontObject::Make(QStringLiteral("Verdana"), 10, true, true, true));
    EXPECT_EQ(changed.count(), 5);
    font->Assign(*FontObject::Make(QStringLiteral("Arial"), 12));
    EXPECT_EQ(changed.count(), 6);
    EXPECT_EQ(font->Name(), QStringLiteral("Arial"));
    EXPECT_FALSE(font->Bold());

    // A clone is a separate object: editing it leaves the original alone.
    const FontRef copy = font->Clone();
    EXPECT_TRUE(copy->SameAs(*font));
    copy->SetSize(20);
    EXPECT_EQ(font->Size(), 12);
    EXPECT_EQ(changed.count(), 6);
}

TEST(FontObject, DrawsWithTheInstalledFamilyAndKeepsItsFaceName)
{
    const FontRef font = FontObject::Make(QStringLiteral("MS Sans Serif"), 8.25, true, true, true);
    const QFont q = font->ToQFont();
    EXPECT_EQ(q.family(), QStringLiteral("Liberation Sans"));
    EXPECT_DOUBLE_EQ(q.pointSizeF(), 8.25);
    EXPECT_TRUE(q.bold());
    EXPECT_TRUE(q.italic());
    EXPECT_TRUE(q.underline());
    // A mask is used because other style strategy bits may be set alongside NoAntialias.
    EXPECT_EQ(q.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    EXPECT_EQ(font->Name(), QStringLiteral("MS Sans Serif"));
    // The surface's table, trimmed and case-blind; other names pass through.
    for (const char* name : {"verdana", "Courier New", " Tahoma ", "Times New Roman", "Liberation Mono"}) {
        const QString face = QString::fromLatin1(name);
        EXPECT_EQ(FontObject(face, 8.25).ToQFont().family(), MapFontFamily(face)) << name;
    }
    EXPECT_EQ(FontObject(QStringLiteral("Courier New"), 8.25).ToQFont().family(), QStringLiteral("Liberation Mono"));

    QFont pixelSized(QStringLiteral("DejaVu Sans"));
    pixelSized.setPixelSize(16);
    pixelSized.setWeight(QFont::Bold);
    const FontRef back = FontObject::FromQFont(pixelSized);
    // The 16-pixel font comes back as 12 points, which matches 16 × 72 / 96.
    EXPECT_DOUBLE_EQ(back->Size(), 12.0);
    EXPECT_TRUE(back->Bold());
}

}  // namespace
