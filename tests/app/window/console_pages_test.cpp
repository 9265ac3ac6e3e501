// The console tool pages at work: the command texts as the interpreter gets
// them, the line ends, the runner's events in the boxes, a second click and a
// page switch during a run, Esc, and a failed run.
#include "app/console/command_text.h"
#include "app/console/line_ends.h"
#include "app/output_box/output_box.h"
#include "app/window/form1.h"
#include "controls/button/style_button.h"
#include "controls/command_runner/read_output.h"
#include "tests/support/runner_fixture.h"
#include "tests/support/scopes.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ConsoleCommands, TypedWordsAreQuotedOneByOne)
{
    // clang-format off
    const struct {
        ConsoleTool tool;
        const char* typed;
        const char* text;
    } cases[] = {
        {ConsoleTool::Ping, "127.0.0.1", "ping '127.0.0.1'"},
        {ConsoleTool::Ping, "127.0.0.1 -n 2", "ping '127.0.0.1' '-n' '2'"},
        {ConsoleTool::Ping, "  127.0.0.1  ", "ping '127.0.0.1'"},
        {ConsoleTool::Ping, "a'b", "ping 'a'\\''b'"},
        {ConsoleTool::Ping, "127.0.0.1; touch x", "ping '127.0.0.1;' 'touch' 'x'"},
        {ConsoleTool::Ping, "a\tb", "ping 'a' 'b'"},
        {ConsoleTool::Ping, "\"a b\"", "ping '\"a' 'b\"'"},
        {ConsoleTool::Ping, "", "ping"},
        {ConsoleTool::Trace, "127.0.0.1 -d", " tracert '127.0.0.1' '-d'"},
        {ConsoleTool::IpConfiguration, "ignored", "ipconfig /all"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(CommandText(c.tool, QString::fromUtf8(c.typed)), QString::fromUtf8(c.text)) << c.typed;
}

TEST(ConsoleCommands, LineEndsAcrossBlocks)
{
    EXPECT_EQ(ConvertLineEnds(QStringLiteral("a\r\nb\r\n")), QStringLiteral("a\r\nb\r\n"));
    EXPECT_EQ(ConvertLineEnds(QStringLiteral("a\nb\n")), QStringLiteral("a\r\nb\r\n"));
    EXPECT_EQ(ConvertLineEnds(QStringLiteral("a\rb")), QStringLiteral("ab"));
    // A CR LF split between two blocks is one break.
    EXPECT_EQ(ConvertLineEnds(QStringLiteral("a\r")) + ConvertLineEnds(QStringLiteral("\nb")),
              QStringLiteral("a\r\nb"));
}

using test::EnvScope;

class ConsolePages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        form.Controls().ReadOutput1->SetToolsDirectory(QStringLiteral(QUORVANE_BUILD_DIR "/libexec"));
    }

    // An interpreter of ours: writes the command text it got to `record`,
    // then runs it with a `ping` first on PATH that only prints its arguments.
    QByteArray RecordingInterpreter()
    {
        const QString fake = dir.filePath(QStringLiteral("fakebin"));
        QDir().mkpath(fake);
        WriteScript(fake + QStringLiteral("/ping"), "#!/bin/sh\nprintf 'ping got:'; printf ' [%s]' \"$@\"; echo\n");
        const QString interpreter = dir.filePath(QStringLiteral("interpreter"));
        WriteScript(interpreter,
                    QStringLiteral("#!/bin/sh\nprintf '%s' \"$2\" > '%1'\nPATH='%2':$PATH exec /bin/sh -c \"$2\"\n")
                        .arg(RecordFile(), fake)
                        .toUtf8());
        return interpreter.toUtf8();
    }
    QString RecordFile() const { return dir.filePath(QStringLiteral("record")); }
    // Focus and keys need the window shown and active.
    void ShowActive()
    {
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QString Recorded() const
    {
        QFile f(RecordFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<none>");
    }
    static void WriteScript(const QString& path, const QByteArray& body)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(body);
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QTemporaryDir dir;
    Form1 form;
    const Form1Controls& c = form.Controls();
};

TEST_F(ConsolePages, InterpreterGetsTheQuotedText)
{
    EnvScope comspec("ComSpec", RecordingInterpreter());
    // clang-format off
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {
        {"127.0.0.1", "ping '127.0.0.1'"},
        {"127.0.0.1 -n 2", "ping '127.0.0.1' '-n' '2'"},
        {"a'b", "ping 'a'\\''b'"},
    };
    // clang-format on
    for (const auto& t : cases) {
        c.txtCommand->setText(QString::fromUtf8(t.typed));
        form.PingClick();
        EXPECT_EQ(Recorded(), QString::fromUtf8(t.text));
    }
    c.txtCommand->setText(QStringLiteral("127.0.0.1 -n 2"));
    form.PingClick();
    EXPECT_EQ(c.txtOutput->Text(), QStringLiteral("ping got: [127.0.0.1] [-n] [2]\r\n"));
    c.Text6->setText(QStringLiteral("127.0.0.1 -d"));
    form.TraceClick();
    EXPECT_EQ(Recorded(), QStringLiteral(" tracert '127.0.0.1' '-d'"));
    emit c.styleButton2->Click();
    EXPECT_EQ(Recorded(), QStringLiteral("ipconfig /all"));
}

// Enter straight after typing or pasting clicks the page's button the way its
// access key would; with the box emptied, the button is off and Enter runs
// nothing. No wait between the last key and Enter.
TEST_F(ConsolePages, EnterRightAfterTypingOrPastingClicksThePagesButton)
{
    EnvScope comspec("ComSpec", RecordingInterpreter());
    ShowActive();
    int mouseEvents = 0;
    // clang-format off
    for (StyleButton* button : {c.cmdExecute, c.styleButton3}) {
        QObject::connect(button, &StyleButton::MouseDown, [&](int16_t&, int16_t&, float&, float&) { ++mouseEvents; });
        QObject::connect(button, &StyleButton::MouseUp, [&](int16_t&, int16_t&, float&, float&) { ++mouseEvents; });
    }
    // As a person first sees the window, after the splash: the tick has turned
    // the empty boxes' buttons off.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.cmdExecute->Enabled() && !c.styleButton3->Enabled(); }));
    const struct {
        const char* name;
        QWidget* hotArea;
        QLineEdit* box;
        bool paste;
        const char* text;
        const char* recorded;
    } cases[] = {
        {"typed on the Ping page", c.Label4, c.txtCommand, false, "127.0.0.1", "ping '127.0.0.1'"},
        {"pasted on the Ping page", c.Label4, c.txtCommand, true, "127.0.0.2 -n 1", "ping '127.0.0.2' '-n' '1'"},
        {"typed on the Trace page", c.Label5, c.Text6, false, "127.0.0.3", " tracert '127.0.0.3'"},
        {"pasted on the Trace page", c.Label5, c.Text6, true, "127.0.0.4 -d", " tracert '127.0.0.4' '-d'"},
    };
    // clang-format on
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        QTest::mouseClick(t.hotArea, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseClick(t.box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::keyClick(t.box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(t.box, Qt::Key_Backspace);
        QFile::remove(RecordFile());
        QTest::keyClick(t.box, Qt::Key_Return);
        EXPECT_EQ(Recorded(), QStringLiteral("<none>")) << "Enter in the emptied box";
        if (t.paste) {
            QApplication::clipboard()->setText(QString::fromLatin1(t.text));
            QTest::keyClick(t.box, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(t.box, QString::fromLatin1(t.text));
        }
        QTest::keyClick(t.box, Qt::Key_Return);
        EXPECT_EQ(Recorded(), QString::fromLatin1(t.recorded));
    }
    EXPECT_EQ(mouseEvents, 0);
}

// Before anything is typed, Timer1's first tick turns off the buttons of the
// empty boxes: a click on them then runs nothing.
TEST_F(ConsolePages, ButtonsOfTheEmptyBoxesGoOffAtStart)
{
    EnvScope comspec("ComSpec", RecordingInterpreter());
    ShowActive();
    // clang-format off
    const struct {
        QWidget* hotArea;
        StyleButton* button;
    } cases[] = {
        {c.Label4, c.cmdExecute},
        {c.Label5, c.styleButton3},
    };
    // clang-format on
    for (const auto& t : cases) {
        QTest::mouseClick(t.hotArea, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // QTRY_ macros report to QTest, not to GoogleTest: wait, then check.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !t.button->Enabled(); }));
        QTest::mouseClick(t.button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        EXPECT_EQ(Recorded(), QStringLiteral("<none>"));
    }
}

TEST_F(ConsolePages, NothingTypedStartsAnotherCommand)
{
    EnvScope comspec("ComSpec", RecordingInterpreter());
    const QString marker = dir.filePath(QStringLiteral("marker"));
    for (const QString& typed : {QStringLiteral("127.0.0.1; touch %1"), QStringLiteral("127.0.0.1 | touch %1"),
                                 QStringLiteral("127.0.0.1 && touch %1"), QStringLiteral("$(touch %1)"),
                                 QStringLiteral("`touch %1`"), QStringLiteral("127.0.0.1\ntouch %1")}) {
        c.txtCommand->setText(typed.arg(marker));
        form.PingClick();
        EXPECT_FALSE(QFile::exists(marker)) << typed.toStdString();
        EXPECT_TRUE(c.txtOutput->Text().startsWith(QStringLiteral("ping got:"))) << typed.toStdString();
    }
}

// A tiny interpreter whose output the test chooses: it runs the text itself.
TEST_F(ConsolePages, BlocksReachAllThreeBoxesWithTheirLineEnds)
{
    EnvScope comspec("ComSpec", "/bin/sh");
    const QString script = dir.filePath(QStringLiteral("ipconfig"));
    // Our own "ipconfig": a CR LF split by a pause, a lone CR, LF-only lines.
    WriteScript(script, "#!/bin/sh\nprintf 'a\\r'; sleep 0.2; printf '\\nb\\rc\\nd\\n'\n");
    form.Controls().ReadOutput1->SetToolsDirectory(dir.path());
    form.show();  // all pages stacked and shown: every box has a screen
    c.Text5->Append(QStringLiteral("old\r\n"));
    form.DetectIpSettingsClick();
    for (OutputBox* box : c.OutputBoxes()) {
        EXPECT_EQ(box->Text(), QStringLiteral("a\r\nbc\r\nd\r\n"));
        EXPECT_EQ(box->ScreenText(), QStringLiteral("a\nbc\nd\n"));
    }
}

TEST_F(ConsolePages, EachToolEndToEnd)
{
    EnvScope comspec("ComSpec", "/bin/sh");
    form.DetectIpSettingsClick();
    EXPECT_TRUE(c.Text5->Text().contains(QStringLiteral("127.0.0.1"))) << c.Text5->Text().toStdString();
    c.txtCommand->setText(QStringLiteral("127.0.0.1 -n 1"));
    form.PingClick();
    EXPECT_TRUE(c.txtOutput->Text().contains(QStringLiteral("Reply from 127.0.0.1")))
        << c.txtOutput->Text().toStdString();
    EXPECT_EQ(c.Text7->Text(), c.txtOutput->Text());
    c.Text6->setText(QStringLiteral("127.0.0.1"));
    form.TraceClick();
    EXPECT_TRUE(c.Text7->Text().contains(QStringLiteral("127.0.0.1"))) << c.Text7->Text().toStdString();
    EXPECT_TRUE(c.Text7->Text().endsWith(QStringLiteral("\r\n")));
}

TEST_F(ConsolePages, SecondClickAndPageSwitchDuringARun)
{
    EnvScope comspec("ComSpec", "/bin/sh");
    const QString script = dir.filePath(QStringLiteral("ping"));
    WriteScript(script, "#!/bin/sh\necho one; sleep 0.2; echo two; sleep 0.2; echo three\n");
    form.Controls().ReadOutput1->SetToolsDirectory(dir.path());
    int chunks = 0;
    QObject::connect(c.ReadOutput1, &ReadOutput::GotChunk, &form, [&](QString& chunk, bool&) {
        if (chunk.isEmpty() || ++chunks != 1)
            return;
        // Inside the run: the IP configuration button is refused, its box
        // tells why; then a page switch empties every box.
        form.DetectIpSettingsClick();
        EXPECT_TRUE(c.Text5->Text().endsWith(QStringLiteral("Currently processing a command!\r\n")))
            << c.Text5->Text().toStdString();
        EXPECT_EQ(c.Text5->Text().count(QStringLiteral("\r\n")), 1);
        form.ShowPage(Page::Trace);
    });
    c.txtCommand->setText(QStringLiteral("x"));
    form.PingClick();
    // The first block came before the switch (this handler ran after the
    // form's); what followed the switch is in every box.
    for (OutputBox* box : c.OutputBoxes())
        EXPECT_EQ(box->Text(), QStringLiteral("two\r\nthree\r\n"));
}

// Clicked as a person clicks, each page's button runs its tool, and the
// runner's events reach the boxes: Starting empties the Ping and Trace boxes,
// each block goes to all three, a failure is one line in the page's box.
// Two runs in a row on one page show what each step does to each box.
TEST_F(ConsolePages, EachBoxAfterTwoClickedRunsOnEachPage)
{
    EnvScope comspec("ComSpec", "/bin/sh");
    for (const char* tool : {"ipconfig", "tracert", "ping"})
        WriteScript(dir.filePath(QString::fromLatin1(tool)), QByteArray("#!/bin/sh\necho ") + tool + "\n");
    c.ReadOutput1->SetToolsDirectory(dir.path());
    ShowActive();
    const QString ip = QStringLiteral("ipconfig\r\n"), trace = QStringLiteral("tracert\r\n"),
                  ping = QStringLiteral("ping\r\n");
    // clang-format off
    const struct {
        const char* name;
        QWidget* hotArea;
        QLineEdit* box;  // typed into first, when the page has one
        StyleButton* button;
        QString text5, text7, txtOutput;  // after the second run
    } cases[] = {
        // The IP page's own box is emptied by its click, not by Starting.
        {"IP Configuration", c.Label3, nullptr, c.styleButton2, ip, ip, ip},
        {"Trace", c.Label5, c.Text6, c.styleButton3, trace + trace, trace, trace},
        {"Ping", c.Label4, c.txtCommand, c.cmdExecute, ping + ping, ping, ping},
    };
    // clang-format on
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        QTest::mouseClick(t.hotArea, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        if (t.box)
            QTest::keyClicks(t.box, QStringLiteral("127.0.0.1"));
        for (int run = 0; run < 2; ++run) {
            // The run ends inside the click.
            QTest::mouseClick(t.button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            EXPECT_FALSE(c.ReadOutput1->IsBusy());
        }
        EXPECT_EQ(c.Text5->Text(), t.text5);
        EXPECT_EQ(c.Text7->Text(), t.text7);
        EXPECT_EQ(c.txtOutput->Text(), t.txtOutput);
    }

    // A run that cannot start: its one line in the page's box only.
    EnvScope broken("ComSpec", QByteArray(QUORVANE_BUILD_DIR "/no/such/interpreter"));
    QTest::mouseClick(c.Label5, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(c.styleButton3, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(c.Text7->Text().count(QStringLiteral("\r\n")), 1);
    EXPECT_FALSE(c.Text7->Text().contains(QStringLiteral("tracert")));
    EXPECT_TRUE(c.txtOutput->Text().isEmpty());
    EXPECT_TRUE(c.Text5->Text().isEmpty());
}

TEST_F(ConsolePages, FailedRunIsToldInThePageBox)
{
    EnvScope comspec("ComSpec", QByteArray(QUORVANE_BUILD_DIR "/no/such/interpreter"));
    c.Text6->setText(QStringLiteral("127.0.0.1"));
    form.TraceClick();
    EXPECT_FALSE(c.Text7->Text().isEmpty());
    EXPECT_EQ(c.Text7->Text().count(QStringLiteral("\r\n")), 1);
    EXPECT_TRUE(c.Text7->Text().endsWith(QStringLiteral("\r\n")));
    EXPECT_TRUE(c.txtOutput->Text().isEmpty());
}

// Esc stops a run while the Trace or the Ping page is in front, and not while
// another page is: the pages are switched and Esc pressed during the run, as
// a person does it.
TEST_F(ConsolePages, EscStopsARunOnTheTraceAndPingPagesOnly)
{
    EnvScope comspec("ComSpec", "/bin/sh");
    ShowActive();
    // clang-format off
    const struct {
        const char* name;
        QWidget* firstPage;  // Esc there must not stop the run
        QWidget* stopPage;
    } cases[] = {
        {"Esc on the GPS page, then on the Trace page", c.Label10, c.Label5},
        {"Esc on the IP Configuration page, then on the Ping page", c.Label3, c.Label4},
    };
    // clang-format on
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        int replies = 0;
        int repliesAfterFirstEsc = 0;
        bool stopEscSent = false;
        const auto watch = QObject::connect(c.ReadOutput1, &ReadOutput::GotChunk, &form, [&](QString& chunk, bool&) {
            if (!chunk.contains(QStringLiteral("Reply")) || stopEscSent)
                return;
            if (++replies == 1) {
                QTest::mouseClick(t.firstPage, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);  // to the focus
            } else {
                ++repliesAfterFirstEsc;
                QTest::mouseClick(t.stopPage, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);  // to the focus
                stopEscSent = true;
            }
        });
        // Should Esc not stop it, this does, and the test fails instead of hanging.
        bool rescued = false;
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, &form, [&] {
            rescued = c.ReadOutput1->IsBusy();
            c.ReadOutput1->Stop();
        });
        rescue.start(20000);
        QTest::mouseClick(c.Label4, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        c.txtCommand->clear();
        QTest::keyClicks(c.txtCommand, QStringLiteral("-t 127.0.0.1"));
        // Returns only when the run was stopped.
        QTest::mouseClick(c.cmdExecute, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QObject::disconnect(watch);
        EXPECT_EQ(repliesAfterFirstEsc, 1) << "the first Esc stopped the run";
        EXPECT_TRUE(stopEscSent);
        EXPECT_FALSE(rescued);
        EXPECT_FALSE(c.ReadOutput1->IsBusy());
    }
}

TEST_F(ConsolePages, ClosingTheWindowDuringARunStopsIt)
{
    EnvScope comspec("ComSpec", "/bin/sh");
    form.show();
    form.ShowPage(Page::Ping);
    bool closed = false;
    QObject::connect(c.ReadOutput1, &ReadOutput::GotChunk, &form, [&](QString& chunk, bool&) {
        if (!closed && chunk.contains(QStringLiteral("Reply"))) {
            closed = true;
            form.close();
        }
    });
    bool rescued = false;
    QTimer::singleShot(20000, &form, [&] {
        rescued = c.ReadOutput1->IsBusy();
        c.ReadOutput1->Stop();
    });
    c.txtCommand->setText(QStringLiteral("-t 127.0.0.1"));
    form.PingClick();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(rescued);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(c.ReadOutput1->IsBusy());
    EXPECT_TRUE(runner_test::OwnChildren().empty());
}

TEST_F(ConsolePages, OutputBoxFollowsTheEndOnlyWhenThere)
{
    form.show();
    form.ShowPage(Page::Ping);
    OutputBox* box = c.txtOutput;
    QString lines;
    for (int i = 0; i < 200; ++i)
        lines += QStringLiteral("line %1\r\n").arg(i);
    box->Append(lines);
    box->Flush();
    QScrollBar* bar = box->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    box->Append(QStringLiteral("more\r\n"));
    box->Flush();
    EXPECT_EQ(bar->value(), bar->maximum());

    bar->setValue(10);  // the user scrolled up
    box->Append(lines);
    box->Flush();
    EXPECT_EQ(bar->value(), 10);
    EXPECT_GT(bar->maximum(), 10);
}

}  // namespace
}  // namespace quorvane
