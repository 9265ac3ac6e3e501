#pragma once
// Registers with Qt, once per widget class, the accessible interface it makes
// for instances of that class. Each widget calls it when it is made.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

namespace quorvane {

template <typename Widget, typename Interface>
void InstallAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className != QLatin1String(Widget::staticMetaObject.className()))
                return nullptr;
            auto* widget = qobject_cast<Widget*>(object);
            return widget ? new Interface(widget) : nullptr;
        });
        return true;
    }();
    (void)installed;
}

// What a plain widget is to a screen reader when its class is all that says
// so: a map as an image, a drawn line as a separator.
template <QAccessible::Role kRole>
class RoleAccessible : public QAccessibleWidget {
public:
    explicit RoleAccessible(QWidget* widget) : QAccessibleWidget(widget, kRole) {}
};

}  // namespace quorvane
