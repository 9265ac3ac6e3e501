#pragma once
// The line ends of the console tools' output blocks, as the output boxes show them.

#include <QString>

namespace quorvane {

// Carriage returns dropped, then each line feed made CR LF. Stateless: a CR
// LF split between two blocks still gives one break.
QString ConvertLineEnds(const QString& chunk);

}  // namespace quorvane
