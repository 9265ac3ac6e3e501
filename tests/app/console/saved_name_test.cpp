/*
 * Checks how a save-file name is proposed: the tool's name, the first word typed (made safe for a
 * file name), then the date and time, then the suffix. Blanks before the word are skipped,
 * characters a file name cannot hold become '_', and a word that is only dots or blanks is left
 * out.
 */
#include "app/console/saved_name.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

TEST(SavedName, ToolFirstTypedWordDateAndTime)
{
    // With 59 seconds the expected "10-42" shows the name keeps hours and minutes only, without
    // rounding up.
    const QDateTime when(QDate(2026, 12, 13), QTime(10, 42, 59));
    const struct {
        QString tool, typed, suffix;
        const char* name;
    } cases[] = {
        {"trace", "8.8.8.8", "txt", "trace 8.8.8.8 2026-12-13 10-42.txt"},
        {"ipconfig", "", "txt", "ipconfig 2026-12-13 10-42.txt"},
        {"ping", "  \t127.0.0.1 -n 2", "txt", "ping 127.0.0.1 2026-12-13 10-42.txt"},
        {"trace", "2001:db8::1", "txt", "trace 2001_db8__1 2026-12-13 10-42.txt"},
        {"trace", "../../etc/passwd", "txt", "trace _.._etc_passwd 2026-12-13 10-42.txt"},
        {"trace", "..", "txt", "trace 2026-12-13 10-42.txt"},
        {"ping", "a*b?c\"d<e>f|g\\h", "txt", "ping a_b_c_d_e_f_g_h 2026-12-13 10-42.txt"},
        {"ping", "h\u00f6st.example", "txt", "ping h_st.example 2026-12-13 10-42.txt"},
        {"ping", "   ", "txt", "ping 2026-12-13 10-42.txt"},
        {"route", "far.example.jp", "json", "route far.example.jp 2026-12-13 10-42.json"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProposedFileName(c.tool, c.typed, when, c.suffix), QString::fromUtf8(c.name)) << c.name;
}

TEST(SavedName, ALongWordIsCutAndEveryToolHasItsName)
{
    // A word of 100 letters comes back as its first 64.
    EXPECT_EQ(SafeFileWord(QString(100, u'a')), QString(64, u'a'));
    EXPECT_EQ(ToolName(ConsoleTool::IpConfiguration), "ipconfig");
    EXPECT_EQ(ToolName(ConsoleTool::Trace), "trace");
    EXPECT_EQ(ToolName(ConsoleTool::Ping), "ping");
}

}  // namespace
