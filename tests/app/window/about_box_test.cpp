// The About box as a person and a screen reader reach it: a click on the band's
// logo and F1 open it (one at a time), the logo is a link with a press action,
// and the box shows the version, each data set of the real GPS.db beside the
// executable, where that file is, and the full attribution.
#include "app/about/about_box.h"

#include "app/window/form1.h"
#include "locator/attribution.h"
#include "locator/database_path.h"
#include "tests/app/window/person_input.h"
#include "tests/support/qt_printers.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

constexpr QPoint kLogo{40, 40};  // the middle of the logo the background draws at 16, 16, 48 x 48

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(test::ShowActive(form)); }
    // The About boxes showing.
    QList<AboutBox*> Showing() const
    {
        QList<AboutBox*> boxes;
        for (AboutBox* box : form.findChildren<AboutBox*>()) {
            if (box->isVisible())
                boxes << box;
        }
        return boxes;
    }
    QStringList Lines(const AboutBox& box) const
    {
        QStringList lines;
        for (const QLabel* label : box.findChildren<QLabel*>())
            lines << label->text();
        return lines;
    }
    void Close(AboutBox* box)
    {
        // The box is the active window once a window manager has it up.
        QApplication::setActiveWindow(box);
        QTest::keyClick(box, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Showing().isEmpty(); }));
    }

    Form1 form;
};

TEST_F(AboutBoxTest, LogoAndF1OpenOneBox)
{
    test::ClickAt(form, kLogo);
    ASSERT_EQ(Showing().size(), 1);
    AboutBox* box = Showing().front();
    EXPECT_EQ(box->windowTitle(), QStringLiteral("About Quorvane"));
    // F1 again, from the main window: the same box, not a second.
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_EQ(Showing().size(), 1);
    EXPECT_EQ(Showing().front(), box);
    ASSERT_NO_FATAL_FAILURE(Close(box));

    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(Showing().size(), 1);
}

TEST_F(AboutBoxTest, LogoIsALinkForAScreenReader)
{
    QWidget* logo = form.childAt(kLogo);
    ASSERT_TRUE(logo);
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(logo);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), QStringLiteral("About Quorvane"));
    QAccessibleActionInterface* actions = link->actionInterface();
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"F1"});
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Showing().size(), 1);
    EXPECT_EQ(logo->toolTip(), QStringLiteral("About Quorvane (F1)"));
}

TEST_F(AboutBoxTest, ShowsVersionDataSetsWhereTheFileIsAndCredits)
{
    test::ClickAt(form, kLogo);
    ASSERT_EQ(Showing().size(), 1);
    const AboutBox& box = *Showing().front();
    const QStringList lines = Lines(box);
    EXPECT_TRUE(lines.contains(QStringLiteral("Quorvane " QUORVANE_VERSION))) << lines.join('|').toStdString();
    // The real data's sets, each with a version and a licence.
    for (const char* title : {"Country ranges: ", "AS ranges: ", "Special-purpose registry: ", "World map: "}) {
        const QStringList found = lines.filter(QString::fromLatin1(title));
        ASSERT_EQ(found.size(), 1) << title << " in " << lines.join('|').toStdString();
        EXPECT_TRUE(found.front().startsWith(QString::fromLatin1(title)));
        EXPECT_TRUE(found.front().contains(QStringLiteral("CC BY 4.0"))
                    || found.front().contains(QStringLiteral("ublic")))
            << found.front().toStdString();
    }
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Address database: ") + QString::fromStdString(DatabaseCandidates().front())))
        << lines.join('|').toStdString();
    const auto* credits = box.findChild<QPlainTextEdit*>();
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits->toPlainText(), QString::fromUtf8(AttributionText()).trimmed());
    EXPECT_EQ(credits->accessibleName(), QStringLiteral("Credits"));
}

}  // namespace
}  // namespace quorvane
