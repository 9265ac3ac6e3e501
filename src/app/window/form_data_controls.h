#pragma once
// The main window's design data: one JSON form-data document compiled into
// the program, and the controls made from its bags through their own
// loading path (GroupBox::ReadProperties, StyleButton::Load).

#include "platform/bag/form_data.h"

#include <QPoint>
#include <QString>

class QWidget;

namespace quorvane {

class GroupBox;
class StyleButton;

inline constexpr char kForm1DataResource[] = ":/form_data/form1.json";
inline constexpr char kPictureResourceDir[] = ":/pictures";

// Reads a form-data document; pictures named by file are looked for in
// `pictureDir`. Throws PersistError naming the file (and control and key).
FormData ReadFormData(const QString& path, const QString& pictureDir = QString::fromLatin1(kPictureResourceDir));
// The built-in document.
FormData Form1Data();

// A frame or button named `name`, placed at `topLeft` (pixels of `parent`)
// with the size of its bag's extent. A missing bag throws PersistError.
GroupBox* LoadGroupBox(const FormData& data, const QString& name, QWidget* parent, QPoint topLeft);
StyleButton* LoadStyleButton(const FormData& data, const QString& name, QWidget* parent, QPoint topLeft);

}  // namespace quorvane
