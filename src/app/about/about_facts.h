#pragma once
// What the About box says, gathered from GPS.db without a window.

#include <QString>
#include <QStringList>

#include <string>

namespace quorvane {

struct AboutFacts {
    QString version;  // "Quorvane 0.1.0"
    QStringList dataSets;  // one line per set in meta: "Country ranges: NAME VERSION, DATE, LICENCE"
    QString database;  // where GPS.db was found, or why it could not be read
    QString attribution;  // the data's full credit, as data/ATTRIBUTION has it
};

// Never throws: a file that cannot be read is told in `database`, with no sets.
AboutFacts ReadAboutFacts(const std::string& databasePath);

}  // namespace quorvane
