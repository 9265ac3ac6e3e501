#include "app/map/map_picture.h"

#include "app/map/route/draw_route.h"
#include "app/resources/pictures.h"
#include "platform/colors.h"
#include "platform/widget/accessible_factory.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvane {

namespace {

constexpr ColorValue kLine4Color = 0x00C00000;  // dark blue
constexpr ColorValue kLine3Color = 0x000000FF;  // red
constexpr ColorValue kShape1Color = 0x00FFFFFF;
constexpr int kShapeWidth = 5;
constexpr int kShapeHeight = 9;

QString Degrees(double value, QChar positive, QChar negative)
{
    const QString number = QString::number(std::abs(value), 'g', 6) + QChar(0x00B0);
    return value == 0 ? number : QStringLiteral("%1 %2").arg(number, value > 0 ? positive : negative);
}

// What a screen reader says the map shows: the plotter's point back in
// degrees (two pixels a degree; the map's edge columns as the plotter puts
// them), and the route's countries in the order it reaches them, with the
// worst loss measured at each.
QString Description(int line4X, int line3Y, const route::RouteLayout& route, const std::vector<route::HopLoss>& losses)
{
    const double longitude = line4X == 1 ? -180 : (line4X - 360) / 2.0;
    const double latitude = line3Y == 359 ? -90 : (180 - line3Y) / 2.0;
    QString text = QStringLiteral("Crosshair at latitude %1, longitude %2.")
                       .arg(Degrees(latitude, u'N', u'S'), Degrees(longitude, u'E', u'W'));
    if (!route.markers.empty()) {
        QStringList countries;
        for (const route::RouteMarker& m : route.markers) {
            // The colours say this to the eye.
            const std::optional<double> worst = route::WorstLoss(m, losses);
            countries << QStringLiteral("%1 (%2 %3%4)")
                             .arg(m.code, m.hops.size() == 1 ? QStringLiteral("hop") : QStringLiteral("hops"), m.label,
                                  worst ? QStringLiteral("; up to %1 % lost").arg(route::PercentText(*worst))
                                        : QString());
        }
        text += QStringLiteral(" Traced route: %1.").arg(countries.join(QStringLiteral(", ")));
    }
    return text;
}

}  // namespace

MapPicture::MapPicture(QWidget* parent)
    : QWidget(parent), map_(QImage(QString::fromLatin1(pictures::kWorldMap)).convertToFormat(QImage::Format_RGB32)),
      client_(kClientWidth, kClientHeight)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(kClientWidth + 2 * kBorder, kClientHeight + 2 * kBorder);
    InstallAccessible<MapPicture, RoleAccessible<QAccessible::Graphic>>();
    setAccessibleName(QStringLiteral("World Map"));
    Render();
}

void MapPicture::SetLine4X(int16_t x)
{
    line4X_ = x;
    Render();
}

void MapPicture::SetLine3Y(int16_t y)
{
    line3Y_ = y;
    Render();
}

void MapPicture::SetShape1Left(int16_t left)
{
    shape1Left_ = left;
    Render();
}

void MapPicture::SetShape1Top(int16_t top)
{
    shape1Top_ = top;
    Render();
}

void MapPicture::SetRoute(route::RouteLayout layout)
{
    route_ = std::move(layout);
    Render();
}

void MapPicture::SetRouteLoss(std::vector<route::HopLoss> losses)
{
    losses_ = std::move(losses);
    Render();
}

bool MapPicture::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const route::RouteMarker* marker = route::MarkerAt(route_, help->pos() - QPoint(kBorder, kBorder));
    if (!marker) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), route::MarkerToolTip(*marker, losses_), this);
    return true;
}

void MapPicture::Render()
{
    client_.CopyFrom(0, 0, kClientWidth, kClientHeight, map_, 0, 0);
    // Under the crosshair: the plotter's marks stay readable wherever the route goes.
    route::DrawRoute(client_, route_, losses_);
    // Lines leave out their far end point, as every line on our surfaces does:
    // Line3 stops at column 719, Line4 reaches the last row (359).
    client_.DrawLine(0, line3Y_, 720, line3Y_, kLine3Color);
    client_.DrawLine(line4X_, 0, line4X_, 360, kLine4Color);
    // The largest circle of the 5 x 9 box: 5 across, centred in its height.
    const int side = std::min(kShapeWidth, kShapeHeight);
    client_.DrawEllipseOutline(Rect::FromSize(shape1Left_, shape1Top_ + (kShapeHeight - side) / 2, side, side),
                               kShape1Color, 1);
    setAccessibleDescription(Description(line4X_, line3Y_, route_, losses_));
    update();
}

void MapPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    const auto line = [&](uint32_t index, int x1, int y1, int x2, int y2) {
        p.setPen(ToQColor(TranslateColor(SystemColor(index))));
        p.drawLine(x1, y1, x2, y2);
    };
    // Outer shadow, then the inner dark edge; light from the bottom right.
    line(kColorButtonShadow, 0, 0, w - 2, 0);
    line(kColorButtonShadow, 0, 0, 0, h - 2);
    line(kColor3DDarkShadow, 1, 1, w - 3, 1);
    line(kColor3DDarkShadow, 1, 1, 1, h - 3);
    line(kColorButtonHighlight, 0, h - 1, w - 1, h - 1);
    line(kColorButtonHighlight, w - 1, 0, w - 1, h - 1);
    line(kColor3DLight, 1, h - 2, w - 2, h - 2);
    line(kColor3DLight, w - 2, 1, w - 2, h - 2);
    p.drawImage(kBorder, kBorder, client_.Image());
}

}  // namespace quorvane
