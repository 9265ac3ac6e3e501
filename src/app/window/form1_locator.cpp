// "Locate This IP Address": the answer for the text in Text3 (the page's text
// rules are in app/locator_page), shown where it fits.
#include "app/locator_page/locator_answer.h"
#include "app/locator_page/system_resolver.h"
#include "app/window/form1.h"
#include "platform/event_boundary.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace quorvane {

namespace {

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

// A text wider than its box is cut with an ellipsis; the tooltip has it whole.
template <typename Box>
void ShowElided(Box& box, const QString& text, int width)
{
    const QString shown = box.fontMetrics().elidedText(text, Qt::ElideRight, width);
    box.setText(shown);
    box.setToolTip(shown == text ? QString() : text);
}

}  // namespace

void Form1::SetNameResolver(NameResolver resolver)
{
    if (!nameLookup_) {
        nameLookup_ = new NameLookup(
            {},
            [this](const QString& name, const NameLookupResult& found) {
                AtEventBoundary([&] { ShowLocatorAnswer(LocateFoundName(name, found, databasePath_)); });
            },
            this);
    }
    nameLookup_->SetResolver(resolver ? std::move(resolver) : NameResolver(ResolveWithSystem));
}

void Form1::LocateClick()
{
    const LocatorAnswer answer = LocateText(c_.Text3->text(), databasePath_);
    // Whatever the click asks, the answer of an earlier name no longer fits it.
    nameLookup_->Cancel();
    if (answer.kind == LocatorInputKind::HostName)
        nameLookup_->Start(c_.Text3->text().trimmed());
    ShowLocatorAnswer(answer);
}

void Form1::ShowLocatorAnswer(const LocatorAnswer& answer)
{
    ShowElided(*c_.Text4, answer.country, TextWidth(*c_.Text4));
    c_.Text8->setText(answer.code);
    QLabel& strip = *c_.locatorMessage;
    ShowElided(strip, answer.strip, strip.contentsRect().width());
    // A screen reader reads the whole message, not the cut one.
    strip.setAccessibleName(answer.strip);
}

}  // namespace quorvane
