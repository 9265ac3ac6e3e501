#pragma once
// The file name Save As proposes for a run's output, so that saved runs sort
// and read at a glance: "trace 8.8.8.8 2026-12-13 10-42.txt",
// "ipconfig 2026-12-13 10-42.txt".

#include "app/console/command_text.h"

#include <QDateTime>
#include <QString>

namespace quorvane {

// "ipconfig", "trace", "ping".
QString ToolName(ConsoleTool tool);

// The first word of `typed` (split on blanks and tabs) made safe for a file
// name on any disk a person may save to: each character other than a letter,
// a digit, '.', '-' and '_' becomes '_' (an IPv6 address's ':' as well),
// leading dots are dropped (no hidden file, no ".."), and at most 64
// characters are kept. Empty when nothing usable was typed.
QString SafeFileWord(const QString& typed);

// "TOOL WORD yyyy-MM-dd HH-mm.SUFFIX", without WORD when SafeFileWord gives none.
QString ProposedFileName(const QString& tool, const QString& typed, const QDateTime& when,
                         const QString& suffix = QStringLiteral("txt"));

}  // namespace quorvane
