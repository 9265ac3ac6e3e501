#pragma once
// The frame's property names: the keys of its stored form and the names its
// change notices carry. Typed here once.

#include <QString>

namespace quorvane::group_box_keys {

inline const QString kBackColor = QStringLiteral("BackColor");
inline const QString kForeColor = QStringLiteral("ForeColor");
inline const QString kFont = QStringLiteral("Font");
inline const QString kBorderStyle = QStringLiteral("BorderStyle");
inline const QString kOLEDropMode = QStringLiteral("OLEDropMode");
inline const QString kBackStyle = QStringLiteral("BackStyle");
inline const QString kCaption = QStringLiteral("Caption");
inline const QString kEnabled = QStringLiteral("Enabled");
inline const QString kAppearance = QStringLiteral("Appearance");

}  // namespace quorvane::group_box_keys
