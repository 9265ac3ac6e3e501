#pragma once
// The program's pictures, drawn at build time by tools/picture_generator and
// compiled into the resources under :/pictures/.

#include <QPoint>

class QCursor;
class QIcon;
class QString;

namespace quorvane::pictures {

inline constexpr char kWorldMap[] = ":/pictures/world_map.png";  // 721 x 360, the GPS page's map
inline constexpr char kBackground[] = ":/pictures/background.png";  // 780 x 590, band, menu and panel
inline constexpr char kSplash[] = ":/pictures/splash.png";  // 502 x 271
inline constexpr char kWindowIconFile[] = ":/pictures/window_icon.ico";  // every size in one file

// 16 x 16, transparent outside the drawing.
inline constexpr char kGlobeAndSheet[] = ":/pictures/globe_sheet.png";  // GPS and IP configuration buttons
inline constexpr char kMagnifier[] = ":/pictures/magnifier.png";  // locate button
inline constexpr char kArrowsApart[] = ":/pictures/arrows_apart.png";  // trace button
inline constexpr char kNetworkNodes[] = ":/pictures/network_nodes.png";  // ping button
inline constexpr char kTreeBoxes[] = ":/pictures/tree_boxes.png";  // link to the trace page
inline constexpr char kMagnifierPlus[] = ":/pictures/magnifier_plus.png";  // link to the GPS page

inline constexpr char kPointingHand[] = ":/pictures/pointing_hand.png";  // 32 x 32
inline constexpr QPoint kPointingHandHotSpot{7, 1};

inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 256};

// ":/pictures/window_icon_<size>.png" for each of kWindowIconSizes.
QString WindowIconPath(int size);

// The window icon at every size it is drawn in.
QIcon WindowIcon();

// The cursor of the menu hot areas and the page links.
QCursor PointingHandCursor();

}  // namespace quorvane::pictures
