/*
 * Tests OutputText, the line-indexed store behind OutputBox, and the box itself. OutputText keeps
 * the appended pieces as given and tracks line starts, including CR LF pairs split across two
 * pieces. OutputBox has its text exact after every Append but repaints its screen copy later, on
 * its own refresh or on Flush, and only while shown. The screen uses single LF line ends.
 * Selection, copy, keys, mouse drags and the accessibility interface all count each line end as
 * one character.
 */
#include "app/output_box/output_box.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace Qt::StringLiterals;

// LineEnd leaves out the CR LF, so each entry is a line's bare text. Passing Size() as the limit
// lets an unfinished last line run to the end. Because LineCount is at least one, empty text gives
// {""}.
QStringList Lines(const OutputText& text)
{
    QStringList lines;
    for (qsizetype i = 0; i < text.LineCount(); ++i)
        lines << text.Text().mid(text.LineStart(i), text.LineEnd(i, text.Size()) - text.LineStart(i));
    return lines;
}

TEST(OutputText, LinesFollowThePiecesWhereverTheyAreCut)
{
    struct Case {
        const char* name;
        QStringList pieces;
        QStringList lines;
    };
    // clang-format off
    const Case cases[] = {
        {"nothing", {}, {""}},
        {"one unfinished line", {"abc"}, {"abc"}},
        {"finished lines leave an empty last one", {"a\r\nbc\r\n"}, {"a", "bc", ""}},
        {"CR LF cut between pieces", {"a\r", "\nb"}, {"a", "b"}},
        {"a line across three pieces", {"x", "y", "z\r\n"}, {"xyz", ""}},
        {"empty lines", {"\r\n\r\n", "", "q"}, {"", "", "q"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Pieces are appended one at a time, so the line bounds must come out the same however the
        // text is cut.
        OutputText text;
        QString whole;
        for (const QString& piece : c.pieces) {
            text.Append(piece);
            whole += piece;
        }
        EXPECT_EQ(text.Text(), whole) << c.name;
        EXPECT_EQ(Lines(text), c.lines) << c.name;
    }
}

TEST(OutputText, FindsTheLineOfAPositionAndStartsOverWhenCleared)
{
    OutputText text;
    text.Append(u"ab\r\ncd\r\n"_s);
    EXPECT_EQ(text.LineOf(0), 0);
    EXPECT_EQ(text.LineOf(3), 0);  // the LF ends its line
    EXPECT_EQ(text.LineOf(4), 1);
    EXPECT_EQ(text.LineOf(8), 2);
    // An unfinished line shows only what is known up to the limit.
    EXPECT_EQ(text.LineEnd(1, 5), 5);
    EXPECT_EQ(text.LineEnd(1, 7), 6);  // never the CR

    // A long piece is kept as the caller's string: changing that string
    // afterwards leaves the text as it was; a CR LF across two pieces still
    // ends one line.
    QString longLine = QString(100, u'x') + u'\r';
    text.Append(longLine);
    text.Append(u"\nnext"_s);
    longLine[0] = u'y';
    EXPECT_EQ(Lines(text), (QStringList{"ab", "cd", QString(100, u'x'), "next"}));
    // The 100 x's start at 8, so the CR lands at 108 and the LF from the next piece at 109.
    EXPECT_EQ(text.Mid(107, 4), "x\r\nn");
    EXPECT_EQ(text.At(108), u'\r');

    // Clear goes back to a single empty line, the same state as a new OutputText.
    text.Clear();
    EXPECT_EQ(text.Text(), "");
    EXPECT_EQ(text.LineCount(), 1);
    text.Append(u"new"_s);
    EXPECT_EQ(Lines(text), QStringList{"new"});
}

// Builds count CR LF lines of ping-like output. 3000 lines overflow the 200-pixel box and give the
// scroll bar a long range.
QString PingLines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("64 bytes from 127.0.0.1: icmp_seq=%1\r\n").arg(i);
    return text;
}

TEST(OutputBox, ScreenCatchesUpWhileTheTextIsExactAtOnce)
{
    QWidget host;
    host.resize(400, 200);
    auto* box = new OutputBox(&host);
    box->setGeometry(0, 0, 400, 200);
    host.show();
    const QString text = PingLines(3000);
    for (qsizetype at = 0; at < text.size(); at += 256)
        box->Append(text.mid(at, 256));
    // Right after the appends the text is complete but nothing has reached the screen; the pending
    // refresh is what fills it.
    EXPECT_EQ(box->Text(), text);
    EXPECT_TRUE(box->HasPending());
    EXPECT_EQ(box->ScreenText(), "");
    // The refresh comes by itself (QTRY_ macros report to QTest, not to GoogleTest).
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box->HasPending(); }));
    // The screen equals the text with every CR removed, and the view has followed the output to
    // the bottom.
    EXPECT_EQ(box->ScreenText(), QString(text).remove(u'\r'));
    EXPECT_EQ(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());
    // A range above 2900 for 3000 lines means the bar counts in lines.
    EXPECT_GT(box->verticalScrollBar()->maximum(), 2900);
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
    // One page down must move more than a few lines away from the top.
    QTest::keyClick(box, Qt::Key_PageDown);
    EXPECT_GT(box->verticalScrollBar()->value(), 5);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());

    // A hidden box keeps its screen for when it is shown.
    box->hide();
    box->Append(QStringLiteral("hidden\r\n"));
    // Flush on a hidden box leaves the screen behind, and showing the box brings it up to date.
    box->Flush();
    EXPECT_FALSE(box->ScreenText().endsWith(QStringLiteral("hidden\n")));
    box->show();
    EXPECT_TRUE(box->ScreenText().endsWith(QStringLiteral("hidden\n")));

    // Clear with a selection and a refresh pending must drop both, along with the text, the screen
    // and the scroll range.
    box->SelectAll();
    box->Append(text);
    box->Clear();
    EXPECT_TRUE(box->Text().isEmpty());
    EXPECT_TRUE(box->ScreenText().isEmpty());
    EXPECT_FALSE(box->HasPending());
    EXPECT_FALSE(box->HasSelection());
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);

    // After Clear, the box takes new text as if it were new.
    box->Append(QStringLiteral("after\r\n"));
    box->Flush();
    EXPECT_EQ(box->Text(), QStringLiteral("after\r\n"));
    EXPECT_EQ(box->ScreenText(), QStringLiteral("after\n"));
}

TEST(OutputBox, DraggingTheMouseSelectsWhatCopyTakes)
{
    OutputBox box;
    box.resize(300, 150);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.Append(QStringLiteral("first line\r\nsecond line\r\nthird line\r\n"));
    box.Flush();
    QWidget* view = box.viewport();
    // The points below assume the text starts about 4 pixels below the viewport top, so 4 + row /
    // 2 is the middle of the first line.
    const int row = box.fontMetrics().lineSpacing();

    // From the very left of the first line to past the end of the second.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(1, 4 + row / 2));
    // Dragging to near the right edge of the second row selects to the end of that line, without
    // its line break.
    QTest::mouseMove(view, QPoint(view->width() - 2, 4 + row + row / 2));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(view->width() - 2, 4 + row + row / 2));
    EXPECT_EQ(box.SelectedText(), QStringLiteral("first line\nsecond line"));
    QApplication::clipboard()->clear();
    box.Copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("first line\nsecond line"));

    // A click without a drag selects nothing and copy leaves the clipboard.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(1, 4 + row / 2));
    // A plain click clears the selection, and Copy with nothing selected leaves the clipboard as
    // it was.
    EXPECT_FALSE(box.HasSelection());
    box.Copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("first line\nsecond line"));
}

TEST(OutputBox, AScreenReaderReadsTheScreenTextAndItsSelection)
{
    OutputBox box;
    box.show();
    box.Append(QStringLiteral("Reply from 127.0.0.1\r\nbytes=32\r\n"));
    box.Flush();
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(access, nullptr);
    // The box presents itself as editable text in a read-only state.
    EXPECT_EQ(access->role(), QAccessible::EditableText);
    EXPECT_TRUE(access->state().readOnly);
    QAccessibleTextInterface* text = access->textInterface();
    ASSERT_NE(text, nullptr);
    // 30 = 20 characters in the first line + 1 LF + 8 in the second + 1 LF; the CRs are not
    // counted.
    EXPECT_EQ(text->characterCount(), 30);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("Reply from 127.0.0.1\nbytes=32\n"));

    // Offsets count each line end once, both ways.
    text->setSelection(0, 21, 26);
    // Screen offset 21 is the "b", one below its box position 22, because the first CR LF counts
    // as one character on screen.
    EXPECT_EQ(box.SelectedText(), QStringLiteral("bytes"));
    box.Select(22, 28);  // "bytes=" in the box's own positions
    int start = -1;
    int end = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    // Box positions 22 to 28 come back as 21 to 27, the same one-character shift the other way.
    EXPECT_EQ(start, 21);
    EXPECT_EQ(end, 27);
}

}  // namespace
}  // namespace quorvane
