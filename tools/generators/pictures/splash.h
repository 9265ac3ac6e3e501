#pragma once
// The splash picture: logo, name and version on orange, and the data's
// one-line credit on grey below (the full attribution is in the About box,
// quorvane-locate --help and data/ATTRIBUTION).

#include "generators/pictures/fonts.h"

#include <QImage>
#include <QString>

namespace quorvane::pictures {

constexpr int kSplashWidth = 502;
constexpr int kSplashHeight = 271;

// Throws std::runtime_error when the credit is more than one line or does not
// fit one even at the smallest legible size: a credit cut short would break
// the data's licences.
QImage DrawSplash(const Typefaces& type, const QString& version, const QString& credit);

}  // namespace quorvane::pictures
