#pragma once
// Picture1: the world map in a sunken 2-pixel border, with the crosshair
// (Line4 over Line3) and the dot (Shape1) above both, in map pixels. A traced
// route, when one is shown, lies on the map under all three.

#include "app/map/plotter/map_plotter.h"
#include "app/map/route/route_layout.h"
#include "app/map/route/route_loss.h"
#include "platform/surface/surface.h"

#include <QImage>
#include <QWidget>

namespace quorvane {

class MapPicture : public QWidget, public MapMarkers {
    Q_OBJECT
public:
    static constexpr int kBorder = 2;
    static constexpr int kClientWidth = 721;
    static constexpr int kClientHeight = 360;

    explicit MapPicture(QWidget* parent = nullptr);

    double ScaleWidth() const override { return kClientWidth; }
    double ScaleHeight() const override { return kClientHeight; }
    void SetLine4X(int16_t x) override;
    void SetLine3Y(int16_t y) override;
    void SetShape1Left(int16_t left) override;
    void SetShape1Top(int16_t top) override;

    int Line4X() const { return line4X_; }
    int Line3Y() const { return line3Y_; }
    int Shape1Left() const { return shape1Left_; }
    int Shape1Top() const { return shape1Top_; }

    // Shows `layout` on the map; an empty layout shows no route.
    void SetRoute(route::RouteLayout layout);
    const route::RouteLayout& Route() const { return route_; }
    // The loss measured along the route: the markers take its colours and a
    // legend shows while it is not empty; empty is the plain route. The
    // pointer resting on a marker shows its hops either way.
    void SetRouteLoss(std::vector<route::HopLoss> losses);
    const std::vector<route::HopLoss>& RouteLoss() const { return losses_; }

    // The client area as drawn: map, route, Line3, Line4, Shape1.
    const QImage& ClientImage() const { return client_.Image(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Render();

    QImage map_;
    Surface client_;
    // Design positions; the start-up plot moves them before anyone sees them.
    int line4X_ = 104;
    int line3Y_ = 248;
    int shape1Left_ = 104;
    int shape1Top_ = 240;
    route::RouteLayout route_;
    std::vector<route::HopLoss> losses_;
};

}  // namespace quorvane
