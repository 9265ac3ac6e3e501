// "Locate This IP Address" on the IP Configuration page, typed and clicked as
// a person does, on a small range database of the test's own: each row of the
// page's table reaches the boxes, long answers and messages are cut with the
// whole text as tooltip, a database that cannot answer is told, and host names
// are looked up while the window goes on answering.
#include "app/window/form1.h"
#include "controls/button/style_button.h"
#include "controls/group_frame/group_box.h"
#include "locator/ip_address.h"
#include "tests/app/window/person_input.h"
#include "tests/support/fixture_db.h"
#include "tests/support/gate.h"
#include "tests/support/qt_printers.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

enum class Press { Button, Enter };

class LocatorPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        test::MakeDatabase(database, test::SpecialRanges().c_str());
        form.SetDatabasePath(database);
        form.SetNameResolver(HeldResolver());
        ASSERT_NO_FATAL_FAILURE(test::ShowActive(form));
        test::Click(c.Label3);
        ASSERT_TRUE(c.GroupBox6->isVisible());
    }
    void TearDown() override
    {
        gate->Open();
        // Every lookup's thread has let go of the gate.
        ASSERT_TRUE(QTest::qWaitFor([&] { return test::OnlyKeptBy(gate, formKeepsGate); }));
    }
    // Names starting "held" wait at the gate, "nowhere" ones find nothing, others find 1.2.3.4.
    NameResolver HeldResolver()
    {
        return [gate = gate](const QString& name) -> NameLookupResult {
            if (name.startsWith(QStringLiteral("held")))
                gate->Pass();
            if (name.startsWith(QStringLiteral("nowhere")))
                return {std::nullopt, QStringLiteral("Name or service not known")};
            return {ParseAddress("1.2.3.4"), {}};
        };
    }
    bool StripSays(const char* text) const { return c.locatorMessage->text() == QString::fromUtf8(text); }
    void Locate(const QString& address, Press press = Press::Button)
    {
        test::TypeInto(c.Text3, address);
        if (press == Press::Enter)
            QTest::keyClick(c.Text3, Qt::Key_Return);
        else
            test::Click(c.styleButton4);
    }
    // What the strip says, also where it is cut.
    QString WholeStrip() const
    {
        return c.locatorMessage->toolTip().isEmpty() ? c.locatorMessage->text() : c.locatorMessage->toolTip();
    }

    QTemporaryDir dir;
    std::string database = dir.filePath(QStringLiteral("GPS.db")).toStdString();
    std::shared_ptr<test::Gate> gate = std::make_shared<test::Gate>();
    long formKeepsGate = 1;  // in the resolver it was given
    Form1 form;
    const Form1Controls& c = form.Controls();
};

// One text per row of the table (app/locator_page has them all), through the
// button and through Enter.
TEST_F(LocatorPage, EachRowReachesTheBoxes)
{
    // clang-format off
    const struct {
        const char* typed;
        const char* country;
        const char* code;
        const char* strip;
    } cases[] = {
        // clang-format off
        {"1.2.3.4",        "Testland", "TL", "1.2.3.0 \u2013 1.2.3.255"},
        {" 192.168.1.1 ",  "Private-Use", "", "192.168.0.0 \u2013 192.168.255.255"},
        {"::ffff:1.2.3.4", "Testland", "TL", "1.2.3.0 \u2013 1.2.3.255"},
        {" ::1",           "Loopback Address", "", "::1 \u2013 ::1"},
        {"held.example",   "", "", "Looking up held.example\u2026"},
        {"1.2.3.4:80",     "Testland", "TL", "1.2.3.0 \u2013 1.2.3.255"},
        {"9.9.9.9",        "", "", ""},
        {"",               "", "", ""},
        // clang-format on
    };
    // clang-format on
    for (Press press : {Press::Button, Press::Enter}) {
        for (const auto& t : cases) {
            SCOPED_TRACE(t.typed);
            SCOPED_TRACE(press == Press::Enter ? "Enter" : "button");
            // Whatever the last answer was, this one replaces it.
            Locate(QStringLiteral("0.0.0.0"), press);
            ASSERT_FALSE(c.Text4->text().isEmpty());
            Locate(QString::fromUtf8(t.typed), press);
            EXPECT_EQ(c.Text4->text(), QString::fromUtf8(t.country));
            EXPECT_EQ(c.Text8->text(), QString::fromUtf8(t.code));
            EXPECT_EQ(c.locatorMessage->text(), QString::fromUtf8(t.strip));
            EXPECT_EQ(c.Text3->text(), QString::fromUtf8(t.typed)) << "the lookup changed the typed text";
            EXPECT_TRUE(c.Text4->toolTip().isEmpty());
            EXPECT_TRUE(c.locatorMessage->toolTip().isEmpty());
        }
    }
}

// A name wider than the box is cut with an ellipsis; the tooltip has it whole.
TEST_F(LocatorPage, WideNameIsElidedWithTheWholeNameAsTooltip)
{
    const QString name = QStringLiteral("Deprecated (6to4 Relay Anycast)");
    ASSERT_GT(c.Text4->fontMetrics().horizontalAdvance(name), c.Text4->width()) << "the fixture's name fits";
    Locate(QStringLiteral("192.88.99.1"));
    const QString shown = c.Text4->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(name.startsWith(shown.chopped(1)));
    EXPECT_LT(c.Text4->fontMetrics().horizontalAdvance(shown), c.Text4->width());
    EXPECT_EQ(c.Text4->toolTip(), name);
    EXPECT_TRUE(c.Text8->text().isEmpty());

    Locate(QStringLiteral("1.2.3.4"));
    EXPECT_EQ(c.Text4->text(), QStringLiteral("Testland"));
    EXPECT_TRUE(c.Text4->toolTip().isEmpty());
}

// The strip is 512 pixels wide: a longer message is cut, the tooltip and a
// screen reader have it whole.
TEST_F(LocatorPage, LongMessageIsElidedWithTheWholeMessageAsTooltip)
{
    const QString missing = dir.filePath(QString(60, QLatin1Char('m')) + QStringLiteral("/GPS.db"));
    form.SetDatabasePath(missing.toStdString());
    Locate(QStringLiteral("1.2.3.4"));
    QLabel& strip = *c.locatorMessage;
    const QString whole = strip.toolTip();
    ASSERT_TRUE(whole.contains(missing)) << whole.toStdString();
    EXPECT_GT(strip.fontMetrics().horizontalAdvance(whole), strip.width());
    const QString shown = strip.text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(whole.startsWith(shown.chopped(1)));
    EXPECT_LE(strip.fontMetrics().horizontalAdvance(shown), strip.width());
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&strip);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->text(QAccessible::Name), whole);

    // A short one shows whole, without a tooltip.
    form.SetDatabasePath(database);
    Locate(QStringLiteral("1.2.3.4"));
    EXPECT_EQ(strip.text(), QStringLiteral("1.2.3.0 \u2013 1.2.3.255"));
    EXPECT_TRUE(strip.toolTip().isEmpty());
    EXPECT_EQ(reader->text(QAccessible::Name), strip.text());
}

TEST_F(LocatorPage, DatabaseFailureIsToldInTheFreeStrip)
{
    Locate(QStringLiteral("1.2.3.4"));
    ASSERT_FALSE(c.locatorMessage->text().isEmpty());  // the range, until the failure replaces it
    form.SetDatabasePath(dir.filePath(QStringLiteral("missing/GPS.db")).toStdString());
    for (const char* address : {"1.2.3.4", "::1", "1.2.3.4:80"}) {
        Locate(QString::fromLatin1(address), Press::Enter);
        EXPECT_TRUE(c.Text4->text().isEmpty());
        EXPECT_TRUE(c.Text8->text().isEmpty());
        EXPECT_TRUE(WholeStrip().contains(QStringLiteral("missing/GPS.db"))) << address;
    }
    // In the strip below the results, grey, in the frame's font.
    EXPECT_EQ(c.locatorMessage->parentWidget(), c.GroupBox5);
    EXPECT_EQ(c.locatorMessage->geometry(), QRect(200, 89, 512, 13));
    EXPECT_EQ(c.locatorMessage->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(c.locatorMessage->font(), c.GroupBox5->Font()->ToQFont());

    // A lookup that reaches the database empties the strip again.
    form.SetDatabasePath(database);
    Locate(QStringLiteral("9.9.9.9"));
    EXPECT_TRUE(c.locatorMessage->text().isEmpty());
    Locate(QStringLiteral("10.0.0.1"));
    EXPECT_EQ(c.locatorMessage->text(), QStringLiteral("10.0.0.0 \u2013 10.255.255.255"));
}

// A name that answers late: the strip says it is being looked up, the window
// goes on answering clicks and keys, and the address found is located.
TEST_F(LocatorPage, NameIsLookedUpWhileTheWindowGoesOn)
{
    Locate(QStringLiteral("1.2.3.4"));
    Locate(QStringLiteral(" held.example "), Press::Enter);
    EXPECT_TRUE(StripSays("Looking up held.example\u2026"));
    EXPECT_TRUE(c.Text4->text().isEmpty());
    EXPECT_TRUE(c.Text8->text().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->Waiting() == 1; }));

    test::Click(c.Label10);
    ASSERT_TRUE(c.GroupBox4->isVisible());
    test::TypeInto(c.Text1, QStringLiteral("45N"));
    EXPECT_EQ(c.Text1->text(), QStringLiteral("45N"));
    test::Click(c.Label3);
    ASSERT_TRUE(c.GroupBox6->isVisible());

    gate->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return StripSays("held.example \u2192 1.2.3.4 \u00b7 1.2.3.0 \u2013 1.2.3.255");
    })) << c.locatorMessage->text().toStdString();
    EXPECT_EQ(c.Text4->text(), QStringLiteral("Testland"));
    EXPECT_EQ(c.Text8->text(), QStringLiteral("TL"));
}

// A new click replaces a lookup under way, whether it asks for another name or
// for an address; the late answer, when it comes, changes nothing.
TEST_F(LocatorPage, NewClickReplacesTheLookupUnderWay)
{
    // clang-format off
    const struct {
        const char* next;
        const char* strip;
    } cases[] = {
        {"9.9.9.9", ""},
        {"10.0.0.1", "10.0.0.0 \u2013 10.255.255.255"},
        {"quick.example", "quick.example \u2192 1.2.3.4 \u00b7 1.2.3.0 \u2013 1.2.3.255"},
        {"nowhere.example", "No address found for nowhere.example (Name or service not known)"},
    };
    // clang-format on
    for (const auto& t : cases) {
        SCOPED_TRACE(t.next);
        gate = std::make_shared<test::Gate>();
        form.SetNameResolver(HeldResolver());
        Locate(QStringLiteral("held.example"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return gate->Waiting() == 1; }));
        Locate(QString::fromUtf8(t.next));
        ASSERT_TRUE(QTest::qWaitFor([&] { return StripSays(t.strip); })) << c.locatorMessage->text().toStdString();
        gate->Open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return test::OnlyKeptBy(gate, 1); }));
        QCoreApplication::processEvents();
        EXPECT_TRUE(StripSays(t.strip)) << c.locatorMessage->text().toStdString();
    }
}

// The system's resolver on the one name a test may ask it for.
TEST_F(LocatorPage, LocalhostFromTheHostsFile)
{
    form.SetNameResolver({});
    formKeepsGate = 0;
    Locate(QStringLiteral("localhost"), Press::Enter);
    ASSERT_TRUE(QTest::qWaitFor([&] { return StripSays("localhost \u2192 127.0.0.1"); }))
        << c.locatorMessage->text().toStdString();
    EXPECT_TRUE(c.Text4->text().isEmpty());
}

}  // namespace
}  // namespace quorvane
