#pragma once
// The splash picture: logo, name and version on orange, and the data
// attribution on grey below.

#include "generators/pictures/fonts.h"

#include <QImage>
#include <QString>

namespace quorvane::pictures {

constexpr int kSplashWidth = 502;
constexpr int kSplashHeight = 271;

// Throws std::runtime_error when the attribution does not fit even at the
// smallest legible size: a notice cut short would break its licence.
QImage DrawSplash(const Typefaces& type, const QString& version, const QString& attribution);

}  // namespace quorvane::pictures
