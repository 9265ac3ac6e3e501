#pragma once
// Page switching: the hot areas over the menu band and the two links show one
// page, hide the others and empty the output boxes.

#include "app/window/form1_controls.h"

#include <QAccessible>
#include <QKeySequence>
#include <QString>
#include <QWidget>

#include <functional>

namespace quorvane {

enum class Page { Gps, IpConfiguration, Trace, Ping };

// The hot areas over the menu band: to a screen reader one list of page
// tabs, in the order the band shows them.
class PageTabList : public QWidget {
    Q_OBJECT
public:
    explicit PageTabList(QWidget* parent);
};

GroupBox* PageFrame(const Form1Controls& c, Page page);
QWidget* HotArea(const Form1Controls& c, Page page);

// Shows `page`, hides the other three, empties the output boxes. No control
// is given the focus: when the focused control's page goes, the window takes it.
void ShowPage(QWidget* window, const Form1Controls& c, Page page);
// The hot area of `page` is the selected page tab, the others not.
void MarkCurrentPage(const Form1Controls& c, Page page);

// The pointing hand over `widget`, and `onClick` for a left press and
// release inside it (the hot areas and the links), for a screen reader's press
// action and, when given, for `key` anywhere in the widget's window (its
// tooltip names the key). A screen reader sees `role` and `name`; a page tab
// is selectable.
void MakeClickable(QWidget* widget, QAccessible::Role role, const QString& name, std::function<void()> onClick,
                   const QKeySequence& key = {});

}  // namespace quorvane
