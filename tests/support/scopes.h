/*
 * Each guard saves an application-wide setting when it is built, applies a new one, and puts the
 * saved one back in its destructor. The restore therefore runs whenever the guard leaves scope.
 * Copying is deleted, so each saved value is restored exactly once.
 */
#pragma once
// Tests that change application-wide state put it back even when an
// assertion ends the test early.

#include <QApplication>
#include <QByteArray>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QStyleFactory>

namespace quorvane::test {

class StyleScope {
public:
    // Only the style's name is saved, because QApplication::setStyle deletes the style object it
    // replaces; the destructor builds a fresh style from that name.
    explicit StyleScope(const char* name) : previous_(QApplication::style()->name())
    {
        QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(name)));
    }
    ~StyleScope() { QApplication::setStyle(QStyleFactory::create(previous_)); }
    // Switch leaves previous_ alone, so the destructor still restores the style that was in use
    // before the guard was built.
    void Switch(const char* name) { QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(name))); }
    StyleScope(const StyleScope&) = delete;
    StyleScope& operator=(const StyleScope&) = delete;

private:
    QString previous_;
};

class PaletteScope {
public:
    explicit PaletteScope(const QPalette& palette) : previous_(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~PaletteScope() { QApplication::setPalette(previous_); }
    PaletteScope(const PaletteScope&) = delete;
    PaletteScope& operator=(const PaletteScope&) = delete;

private:
    QPalette previous_;
};

// Sets an environment variable for one test.
class EnvScope {
public:
    // had_ is read on its own because qgetenv gives an empty array both for an unset variable and
    // for one set to empty; the destructor uses had_ to choose between unsetting and restoring.
    EnvScope(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvScope()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    // Only the pointer is kept, so the name passed in must outlive the guard; a string literal
    // does.
    const char* name_;
    bool had_;
    QByteArray old_;
};

}  // namespace quorvane::test
