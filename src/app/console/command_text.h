#pragma once
// The command texts the three console tool buttons hand to the runner.

#include <QString>
#include <QStringList>

namespace quorvane {

enum class ConsoleTool { IpConfiguration, Trace, Ping };

// The typed text goes to the interpreter word by word (split on blanks and
// tabs), each word single-quoted, so a host and its options still work and
// nothing typed can start another command:
//   Ping, "127.0.0.1 -n 2"  ->  ping '127.0.0.1' '-n' '2'
//   Trace, "127.0.0.1"      ->   tracert '127.0.0.1'   (with its leading blank)
//   IP Configuration        ->  ipconfig /all           (nothing typed)
QString CommandText(ConsoleTool tool, const QString& typed = QString());

// The typed text's words, split on blanks and tabs as CommandText splits them.
QStringList TypedWords(const QString& typed);

// One word for the POSIX interpreter: in single quotes, a quote as '\''.
QString ShellQuote(const QString& word);

}  // namespace quorvane
