#pragma once
// The 16 x 16 pictures of the buttons and links. Fully opaque or fully
// transparent pixels only: the buttons compose them over a mask colour, where
// a half-transparent edge would leave a grey fringe.

#include <QImage>

namespace quorvane::pictures {

constexpr int kSmallPictureSize = 16;

QImage GlobeAndSheetPicture();  // IP configuration and GPS buttons
QImage MagnifierPicture();  // locate an address
QImage ArrowsApartPicture();  // trace
QImage NetworkNodesPicture();  // ping
QImage TreeBoxesPicture();  // link to the trace page
QImage MagnifierPlusPicture();  // link to the GPS page

}  // namespace quorvane::pictures
