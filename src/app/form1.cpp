#include "app/form1.h"

#include "app/locator/address_text.h"
#include "app/locator/get_country_from_ip.h"

namespace quorvane {

Form1::Form1(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Quorvane"));
    setFixedSize(780, 590);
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
