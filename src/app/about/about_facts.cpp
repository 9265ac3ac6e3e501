/*
 * Gathers the About box's text: the version from the build-time QUORVANE_VERSION macro, the
 * trimmed attribution, and one line per data set described from the database. On a LocatorError,
 * the error's message, with its whitespace collapsed and its first letter capitalised, stands in
 * for the database line.
 */
#include "app/about/about_facts.h"

#include "locator/attribution.h"
#include "locator/data_sets.h"
#include "locator/locator_error.h"

#include <QFileInfo>

namespace quorvane {

AboutFacts ReadAboutFacts(const std::string& databasePath)
{
    AboutFacts facts;
    facts.version = QStringLiteral("Quorvane %1").arg(QStringLiteral(QUORVANE_VERSION));
    facts.attribution = QString::fromUtf8(AttributionText()).trimmed();
    try {
        for (const DataSet& set : ReadDataSets(databasePath))
            facts.dataSets << QString::fromStdString(DescribeDataSet(set));
    } catch (const LocatorError& e) {
        facts.database = QString::fromStdString(e.what()).simplified();
        facts.database[0] = facts.database[0].toUpper();  // a sentence of its own here
        return facts;
    }
    // Only a database that was read reports its path, made absolute so a relative argument still
    // shows where it is.
    const QString path = QFileInfo(QString::fromStdString(databasePath)).absoluteFilePath();
    facts.database = QStringLiteral("Address database: %1").arg(path);
    // A readable database with no sets still gets one line, so the Data heading is never bare.
    if (facts.dataSets.isEmpty())
        facts.dataSets << QStringLiteral("The address database does not say what data it was made from.");
    return facts;
}

}  // namespace quorvane
