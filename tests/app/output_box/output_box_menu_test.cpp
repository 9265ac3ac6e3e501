/*
 * Tests saving the output box's text and its context menu. ToLfText turns every kind of line break
 * into LF. SaveOutputText writes that text as UTF-8 and returns an empty string on success or a
 * message on failure, leaving any existing file as it was. InstallOutputBoxMenu attaches an
 * OutputBoxMenu to a box, and hooks let the tests add entries, supply the text and file name,
 * answer the save question and collect error reports. Each fixture test starts from a shown,
 * flushed box holding two CR LF lines.
 */
#include "app/output_box/output_box_menu.h"

#include "app/output_box/output_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Returns a marker instead of empty bytes when the file cannot be opened, so a missing file never
// equals an expected empty content.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failing ASSERT inside a void helper returns only from the helper, and the calling test carries
// on.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(ToLfText, EveryLineEndBecomesLf)
{
    EXPECT_EQ(ToLfText("a\r\nb\r\n"), "a\nb\n");
    // A lone CR counts as a line end and a CR LF pair as one, so "\n\r\n" gives two breaks, not
    // three.
    EXPECT_EQ(ToLfText("a\rb\n\r\nc"), "a\nb\n\nc");
    // The Unicode paragraph and line separators also become LF.
    EXPECT_EQ(ToLfText(QString("a") + QChar::ParagraphSeparator + "b" + QChar::LineSeparator), "a\nb\n");
    EXPECT_EQ(ToLfText(""), "");
}

TEST(SaveOutputText, WritesUtf8WithLfAndReplacesAnOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("trace.txt");
    WriteAll(path, "old contents that are longer than the new ones\n");
    // The u-umlaut must come out as its two UTF-8 bytes, and the longer old file must leave no
    // tail behind the new text.
    EXPECT_EQ(SaveOutputText(path, QString::fromUtf8("Tracing route to m\u00fcnchen\r\n  1  <1 ms\r\n")), "");
    EXPECT_EQ(ReadAll(path), QByteArray("Tracing route to m\xc3\xbcnchen\n  1  <1 ms\n"));
    // Nothing else is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"trace.txt"});
}

TEST(SaveOutputText, AFailedWriteReportsAndLeavesTheOldFileAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("keep.txt");
    WriteAll(path, "the old file\n");

    // A path in a folder that does not exist fails and returns a non-empty message.
    EXPECT_NE(SaveOutputText(dir.filePath("no-such-folder/out.txt"), "x"), "");

    // The disk fills up halfway: a file size limit below the new text.
    struct rlimit old {};
    // RLIMIT_FSIZE caps how large this process may make a file. Going past it raises SIGXFSZ,
    // which by default ends the process, so the signal is ignored and the write fails instead.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // 4096 bytes is far below the 100000-character text, so the write fails partway through.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString failure = SaveOutputText(path, QString(100000, u'x'));
    // The limit and the handler are put back before the checks below, so later tests see the usual
    // limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_NE(failure, "");
    // keep.txt still holds its old text and no other file is left in the folder, so the partial
    // write never reached the target.
    EXPECT_EQ(ReadAll(path), QByteArray("the old file\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.txt"});
}

class OutputBoxMenuTest : public ::testing::Test {
protected:
    // Append takes CR LF text, and show comes before Flush because a hidden box does not update
    // its screen.
    void SetUp() override
    {
        box.Append("line one\r\nline two");
        box.show();
        box.Flush();
    }
    OutputBox box;
};

TEST_F(OutputBoxMenuTest, MenuHasCopySelectAllSaveAsAndTheExtension)
{
    bool extended = false;
    OutputBoxMenuHooks hooks;
    hooks.extend = [&](QMenu& m) {
        m.addAction("Show Route on Map");
        extended = true;
    };
    // Installing switches the box to a custom context menu, so right clicks reach the installed
    // menu.
    OutputBoxMenu* menu = InstallOutputBoxMenu(&box, hooks);
    EXPECT_EQ(box.contextMenuPolicy(), Qt::CustomContextMenu);
    // Build returns a new menu owned by the caller. The extend hook runs during it, after the
    // three built-in entries.
    const std::unique_ptr<QMenu> built = menu->Build();
    // Separators are skipped. The & in each entry marks its accelerator key.
    QStringList texts;
    for (QAction* a : built->actions())
        if (!a->isSeparator())
            texts << a->text();
    EXPECT_EQ(texts, (QStringList{"&Copy", "Select &All", QString::fromUtf8("Save &As\u2026"), "Show Route on Map"}));
    EXPECT_TRUE(extended);
    // Copy waits for a selection.
    EXPECT_FALSE(menu->CopyAction()->isEnabled());
    menu->SelectAllAction()->trigger();
    // Build sets the enabled state anew each time: after Select All, its first entry, Copy, is
    // enabled.
    EXPECT_TRUE(menu->Build()->actions().front()->isEnabled());
    menu->CopyAction()->trigger();
    // The clipboard gets LF line ends even though the box holds CR LF.
    EXPECT_EQ(QApplication::clipboard()->text(), "line one\nline two");
}

TEST_F(OutputBoxMenuTest, KeysSelectAndCopyButTypingChangesNothing)
{
    InstallOutputBoxMenu(&box);
    box.activateWindow();
    box.setFocus();
    // Key clicks reach the shortcuts only in an active window, so the test waits for activation
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QApplication::clipboard()->clear();

    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box.SelectedText(), "line one\nline two");
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "line one\nline two");

    // Typing, Backspace and paste must change nothing, while Ctrl+A and Ctrl+C above still work.
    QTest::keyClicks(&box, "typed");
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    // Text keeps the CR LF as appended, while the screen shows LF only.
    EXPECT_EQ(box.Text(), "line one\r\nline two");
    EXPECT_EQ(box.ScreenText(), "line one\nline two");
}

TEST_F(OutputBoxMenuTest, SaveAsWritesTheBoxTextOrReportsTheFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString askedPath = dir.filePath("out.txt");
    QStringList reports;
    OutputBoxMenuHooks hooks;
    // The text hook's CR LF must reach the file as LF, as SaveOutputText writes it.
    hooks.text = [] { return QStringLiteral("a\r\nb\r\n"); };
    QStringList proposed;
    hooks.proposedName = [] { return QStringLiteral("ping 127.0.0.1 2026-12-13 10-42.txt"); };
    // Answers the save question: records the proposed path and returns askedPath, where an empty
    // path counts as a cancel.
    hooks.askPath = [&](QWidget*, const QString& proposedPath, const QString& filter) {
        proposed << proposedPath;
        EXPECT_TRUE(filter.startsWith("Text files (*.txt)")) << filter.toStdString();
        return askedPath;
    };
    hooks.report = [&](QWidget*, const QString& message) { reports << message; };
    OutputBoxMenu* menu = InstallOutputBoxMenu(&box, hooks);

    menu->SaveAs();
    EXPECT_EQ(ReadAll(askedPath), QByteArray("a\nb\n"));
    EXPECT_TRUE(reports.isEmpty());

    askedPath = "";  // cancelled: nothing written, nothing said
    menu->SaveAs();
    EXPECT_TRUE(reports.isEmpty());

    // Saving into a missing folder fails, and the single report must name the path.
    askedPath = dir.filePath("missing/out.txt");
    menu->SaveAs();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(askedPath)) << reports[0].toStdString();
    // The proposed name, each time in the folder saved to last; a cancel keeps the folder.
    ASSERT_EQ(proposed.size(), 3);
    EXPECT_EQ(proposed[1], dir.filePath("ping 127.0.0.1 2026-12-13 10-42.txt"));
    EXPECT_EQ(proposed[2], proposed[1]);
}

}  // namespace
