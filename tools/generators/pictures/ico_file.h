#pragma once
// An icon file holding several sizes of one picture, each stored as PNG.

#include <QByteArray>
#include <QImage>

#include <vector>

namespace quorvane::pictures {

// Images up to 256 x 256 pixels; throws std::invalid_argument otherwise.
QByteArray IcoFile(const std::vector<QImage>& images);

}  // namespace quorvane::pictures
