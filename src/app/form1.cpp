#include "app/form1.h"

#include "locator/address_text.h"
#include "locator/get_country_from_ip.h"
#include "app/resources/pictures.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPixmap>

namespace quorvane {
namespace {

// Paints the background picture at its natural size under whatever the window
// draws itself. Not through the palette: the children would inherit it, and
// styles derive their frame colours from the window brush.
class BackgroundPainter : public QObject {
public:
    explicit BackgroundPainter(QWidget* window)
        : QObject(window), picture_(QString::fromLatin1(pictures::kBackground))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QPainter(static_cast<QWidget*>(watched)).drawPixmap(0, 0, picture_);
        return false;
    }

private:
    QPixmap picture_;
};

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Quorvane"));
    setFixedSize(780, 590);
    setWindowIcon(pictures::WindowIcon());
    QApplication::setWindowIcon(windowIcon());  // the task bar entry
    installEventFilter(new BackgroundPainter(this));
}

int16_t Form1::CharCount(const QString& text, const QString& substring) const
{
    return quorvane::CharCount(text, substring);
}

QVariant Form1::GetCountryFromIP(const QString& address, const QString& column) const
{
    return quorvane::GetCountryFromIP(address, column);
}

}  // namespace quorvane
