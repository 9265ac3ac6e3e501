#pragma once
// The typefaces the pictures are lettered in, loaded from their files so that
// the pictures do not depend on which fonts the desktop prefers.

#include <QFont>

namespace quorvane::pictures {

struct Typefaces {
    QString sans;  // DejaVu Sans
    QString narrow;  // Liberation Sans, for the menu captions that must fit their hot areas
};

// Throws std::runtime_error when a font file is missing.
Typefaces LoadTypefaces();

QFont PixelFont(const QString& family, int pixelSize, bool bold);

}  // namespace quorvane::pictures
