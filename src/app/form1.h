#pragma once
// The main window. The pages, the menu band and the controls are laid out here.

#include <QWidget>

namespace quorvane {

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
};

}  // namespace quorvane
