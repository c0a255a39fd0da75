/*
 * Lets chosen widgets reach assistive tools in a role of their own and keeps decoration out of
 * their children. SetAccessibleRole stores the role as a dynamic property and, on its first call,
 * installs RoleFactory. Qt then asks that factory for an object's interface, and it answers only
 * for widgets that carry the property, with a RoleAccessible. That interface's children are the
 * widget's own child widgets that are neither windows nor marked by HideFromAssistiveTools.
 */
#include "app/qt/accessibility.h"

#include <QAccessibleWidget>
#include <QList>

namespace dirloom {
namespace {

constexpr char kRoleProperty[] = "dirloomAccessibleRole";
constexpr char kDecorationProperty[] = "dirloomDecoration";

class RoleAccessible : public QAccessibleWidget {
 public:
  RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    // Gives -1 when the child's widget is not in the filtered list, as for a decoration child or a
    // separate window.
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  // The child widgets that are parts of this one: windows of their own and decoration are not.
  QList<QWidget*> Children() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child != nullptr && !child->isWindow() &&
          !child->property(kDecorationProperty).toBool()) {
        children.append(child);
      }
    }
    return children;
  }
};

QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
  // Null leaves the object to Qt's other factories and its default interface.
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  const QVariant role = object->property(kRoleProperty);
  // Only widgets that went through SetAccessibleRole carry the property; all others fall through
  // here.
  if (!role.isValid()) return nullptr;
  return new RoleAccessible(static_cast<QWidget*>(object),
                            static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
  // The function-local static runs its initialiser once per process, so the factory is installed
  // only on the first call; later calls just set the property.
  static const bool installed = [] {
    QAccessible::installFactory(RoleFactory);
    return true;
  }();
  (void)installed;
  widget->setProperty(kRoleProperty, static_cast<int>(role));
}

void HideFromAssistiveTools(QWidget* widget) { widget->setProperty(kDecorationProperty, true); }

}  // namespace dirloom
