// The output boxes' menus in the window: each box has one, Save As… writes
// the box's whole text even while its screen lags behind, and only the Trace
// box offers the route.
#include "app/output_box/output_box.h"
#include "app/output_box/output_box_menu.h"
#include "app/window/form1.h"
#include "tests/app/window/person_input.h"
#include "tests/support/save_dialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

OutputBoxMenu* MenuOf(OutputBox* box)
{
    // No meta-object of its own: findChild would take any child for it.
    for (QObject* child : box->children()) {
        if (auto* menu = dynamic_cast<OutputBoxMenu*>(child))
            return menu;
    }
    return nullptr;
}

TEST(OutputMenus, EachBoxSavesItsWholeText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Form1 form;
    const Form1Controls& c = form.Controls();
    // The GPS page in front: all three boxes hidden, so none has put its text on the screen.
    form.ShowPage(Page::Gps);
    // clang-format off
    const struct {
        OutputBox* box;
        const char* name;
        bool offersRoute;
    } cases[] = {
        {c.Text5, "Text5", false},
        {c.Text7, "Text7", true},
        {c.txtOutput, "txtOutput", false},
    };
    // clang-format on
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        t.box->Append(QStringLiteral("Reply from 127.0.0.1\r\n%1\r\n").arg(QString::fromLatin1(t.name)));
        ASSERT_TRUE(t.box->ScreenText().isEmpty()) << "the screen caught up: the test shows nothing";
        OutputBoxMenu* menu = MenuOf(t.box);
        ASSERT_TRUE(menu);
        const QString before = t.box->Text();
        test::TryTyping(t.box);
        EXPECT_EQ(t.box->Text(), before) << "the box took typing";

        bool route = false;
        const std::unique_ptr<QMenu> popup = menu->Build();
        for (QAction* action : popup->actions())
            route = route || action->text() == QStringLiteral("Show Route on Map");
        EXPECT_EQ(route, t.offersRoute);

        const QString path = dir.filePath(QString::fromLatin1(t.name) + QStringLiteral(".txt"));
        {
            const test::SaveDialogAnswer answer(path);
            menu->SaveAs();
        }
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(saved.readAll()),
                  QStringLiteral("Reply from 127.0.0.1\n%1\n").arg(QString::fromLatin1(t.name)));
    }
}

}  // namespace
}  // namespace quorvane
