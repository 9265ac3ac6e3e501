// "Locate This IP Address": the country of the address in Text3, or the name
// of its special-purpose block, and the range that matched.
#include "app/window/form1.h"
#include "locator/address_text.h"
#include "locator/ip_address.h"
#include "locator/locator.h"
#include "locator/locator_error.h"
#include "platform/checked.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace quorvane {

namespace {

struct LocatorAnswer {
    QString country;
    QString code;
    QString special;  // the registry name of a special-purpose block
    QString range;  // "first – last" of the matched range
};

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What the locator knows of `address` beyond the country: the block's name
// and the matched range. A Country answer keeps the country from the caller.
void AddLocation(LocatorAnswer& answer, const Location& at)
{
    if (at.kind == Location::Kind::None)
        return;
    if (at.kind == Location::Kind::Special) {
        answer.country.clear();
        answer.code.clear();
        answer.special = Utf8(at.name);
    }
    answer.range =
        QStringLiteral("%1 \u2013 %2")
            .arg(QString::fromStdString(FormatAddress(at.first)), QString::fromStdString(FormatAddress(at.last)));
}

LocatorAnswer LocateIpv6(const QString& text, const std::string& databasePath)
{
    LocatorAnswer answer;
    const std::optional<IpAddress> address = ParseAddress(text.trimmed().toStdString());
    if (!address)
        return answer;
    // One answer: the tables' primary key finds it without loading the whole index.
    Locator locator(databasePath, Locator::Source::Tables);
    const Location at = locator.Find(*address);
    if (at.kind == Location::Kind::Country) {
        answer.country = Utf8(at.name);
        answer.code = Utf8(at.code);
    }
    AddLocation(answer, at);
    return answer;
}

// The width Text4 shows its text in.
int TextWidth(const QLineEdit& box)
{
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box);
    frame.state |= QStyle::State_Sunken;
    if (box.isReadOnly())
        frame.state |= QStyle::State_ReadOnly;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box);
    constexpr int kLineEditMargin = 2;  // QLineEdit's own, on either side
    const QMargins margins = box.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin;
}

}  // namespace

void Form1::LocateClick()
{
    const QString text = c_.Text3->text();
    LocatorAnswer answer;
    QString failure;
    try {
        if (text.contains(QLatin1Char(':'))) {
            answer = LocateIpv6(text, databasePath_);
        } else {
            answer.country = GetCountryFromIP(text, QStringLiteral("Country")).toString();
            answer.code = GetCountryFromIP(text, QStringLiteral("Code")).toString();
            // The same dot rule finds the block, so the name and range belong to that very number.
            if (const std::optional<double> n = AddressNumber(text)) {
                if (const std::optional<uint32_t> key = AddressKey(*n)) {
                    Locator locator(databasePath_, Locator::Source::Tables);
                    AddLocation(answer, locator.Find(IpAddress{false, *key, {}}));
                }
            }
        }
    } catch (const LocatorError& e) {
        answer = {};
        failure = QString::fromStdString(e.what()).simplified();
    } catch (const OverflowError&) {
        // Too many dots to count: no address, like any other text without three.
        answer = {};
    }

    c_.Text4->setToolTip(QString());
    if (!answer.special.isEmpty()) {
        const QString shown = c_.Text4->fontMetrics().elidedText(answer.special, Qt::ElideRight, TextWidth(*c_.Text4));
        c_.Text4->setText(shown);
        if (shown != answer.special)
            c_.Text4->setToolTip(answer.special);
    } else {
        c_.Text4->setText(answer.country);
    }
    c_.Text8->setText(answer.code);
    // A failure of the database is worth more than a range.
    c_.locatorMessage->setText(failure.isEmpty() ? answer.range : failure);
}

}  // namespace quorvane
