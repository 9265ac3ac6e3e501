/*
 * Turns a console button and what was typed into one interpreter command: the tool's fixed word,
 * then each typed word split on blanks or tabs and single-quoted. The IP configuration tool
 * ignores typed text.
 */
#include "app/console/command_text.h"

#include <QRegularExpression>

namespace quorvane {

QString ShellQuote(const QString& word)
{
    QString quoted = word;
    // it's becomes 'it'\''s': the quote is closed, an escaped quote added, then reopened.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QStringList TypedWords(const QString& typed)
{
    // Static, so the pattern is compiled once for every call.
    static const QRegularExpression blanks(QStringLiteral("[ \t]+"));
    return typed.split(blanks, Qt::SkipEmptyParts);
}

QString CommandText(ConsoleTool tool, const QString& typed)
{
    QString text;
    switch (tool) {
    case ConsoleTool::IpConfiguration: return QStringLiteral("ipconfig /all");
    case ConsoleTool::Trace: text = QStringLiteral(" tracert"); break;
    case ConsoleTool::Ping: text = QStringLiteral("ping"); break;
    }
    for (const QString& word : TypedWords(typed))
        text += QLatin1Char(' ') + ShellQuote(word);
    return text;
}

}  // namespace quorvane
