/*
 * Turns a console tool and the words typed for it into a command line, quoting each word, and
 * converts tool output line ends for the output boxes; neither function keeps state between calls.
 */
#include "app/console_pages.h"

#include <QRegularExpression>

namespace quorvane {

QString ShellQuote(const QString& word)
{
    QString quoted = word;
    // Each quote inside the word ends the quoted run, adds an escaped quote and starts a new run:
    // it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString CommandText(ConsoleTool tool, const QString& typed)
{
    QString text;
    switch (tool) {
    case ConsoleTool::IpConfiguration:
        return QStringLiteral("ipconfig /all");
    case ConsoleTool::Trace:
        text = QStringLiteral(" tracert");
        break;
    case ConsoleTool::Ping:
        text = QStringLiteral("ping");
        break;
    }
    static const QRegularExpression blanks(QStringLiteral("[ \t]+"));
    // Runs of blanks and tabs split the words and empty pieces are skipped, so blanks at either
    // end add no empty argument.
    for (const QString& word : typed.split(blanks, Qt::SkipEmptyParts))
        text += QLatin1Char(' ') + ShellQuote(word);
    return text;
}

QString ConvertLineEnds(const QString& chunk)
{
    QString out;
    // Leaves room for one added CR per eight characters, only a guess; the string grows past it
    // when a chunk has more line feeds.
    out.reserve(chunk.size() + chunk.size() / 8);
    for (QChar ch : chunk) {
        if (ch == QLatin1Char('\r'))
            continue;
        if (ch == QLatin1Char('\n'))
            out += QLatin1Char('\r');
        out += ch;
    }
    return out;
}

}  // namespace quorvane
