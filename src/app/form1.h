#pragma once
// The main window. The pages, the menu band and the controls are laid out here.

#include <QString>
#include <QVariant>
#include <QWidget>
#include <cstdint>

namespace quorvane {

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    // The address locator (src/locator/), on the GPS.db beside the executable.
    int16_t CharCount(const QString& text, const QString& substring) const;
    QVariant GetCountryFromIP(const QString& address, const QString& column) const;
};

}  // namespace quorvane
