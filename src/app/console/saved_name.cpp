/*
 * Builds the name Save As proposes for a run's output. ToolName gives the tool word. SafeFileWord
 * reduces the first typed word to ASCII letters, digits, '.', '-' and '_'. ProposedFileName joins
 * the tool word, that word and the time to the minute.
 */
#include "app/console/saved_name.h"

#include <QStringList>

namespace quorvane {
namespace {

constexpr qsizetype kMaxWord = 64;

bool Kept(QChar c)
{
    // ASCII only: a name must read the same on every file system and in every locale.
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_');
}

}  // namespace

QString ToolName(ConsoleTool tool)
{
    switch (tool) {
    case ConsoleTool::IpConfiguration: return QStringLiteral("ipconfig");
    case ConsoleTool::Trace: return QStringLiteral("trace");
    case ConsoleTool::Ping: return QStringLiteral("ping");
    }
    // Reached only for a value outside the three enumerators, since each case returns.
    return QStringLiteral("output");
}

QString SafeFileWord(const QString& typed)
{
    const QStringList words = TypedWords(typed);
    if (words.isEmpty())
        return {};
    QString word;
    for (const QChar c : words.first())
        word += Kept(c) ? c : QChar(u'_');
    // Example: ".." loses both dots and becomes empty, so ProposedFileName leaves the word out;
    // "fe80::1" comes out as "fe80__1".
    while (word.startsWith(u'.'))
        word.remove(0, 1);
    return word.left(kMaxWord);
}

QString ProposedFileName(const QString& tool, const QString& typed, const QDateTime& when, const QString& suffix)
{
    QStringList parts{tool};
    if (const QString word = SafeFileWord(typed); !word.isEmpty())
        parts << word;
    parts << when.toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    return parts.join(u' ') + u'.' + suffix;
}

}  // namespace quorvane
