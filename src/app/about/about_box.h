#pragma once
// The About box: the program's version, each data set of GPS.db with its
// version, date and licence, where GPS.db was found, and the full attribution.

#include <QDialog>

#include <string>

namespace quorvane {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    // Reads `databasePath` once, now; a file that cannot be read is told in the box.
    explicit AboutBox(const std::string& databasePath, QWidget* parent = nullptr);
};

}  // namespace quorvane
