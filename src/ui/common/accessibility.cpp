/*
 * Installs a Qt accessible-interface factory that gives the program's own labels and declared
 * windows their screen-reader roles, texts and child lists. Window settings are kept as dynamic
 * properties by HideFromScreenReaders and SetReadingOrder. WindowAccessible reads these properties
 * again each time a reader asks for its children, so later changes take effect at the next query.
 * InstallAccessibility must run before the first ClickableLabel's interface is looked up, or Qt
 * keeps a plain label's interface.
 */
#include "accessibility.h"

#include "clickable_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaClassInfo>
#include <QStringList>
#include <QVariant>

namespace corvane {

namespace {

constexpr char kHiddenProperty[] = "corvaneHiddenFromScreenReaders";
constexpr char kReadingOrderProperty[] = "corvaneReadingOrder";

// An interface with no object behind it is never treated as hidden.
bool IsHidden(const QAccessibleInterface* control) {
    return control->object() && control->object()->property(kHiddenProperty).toBool();
}

// A window of the program: its controls without the hidden ones, in reading order.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    // childCount, child and indexOfChild all rebuild the same list on each call, so an index stays
    // consistent between them.
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> children = Children();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Children().indexOf(child));
    }

private:
    // Qt's own list of a widget's children (windows, menus and the like left out), then ours.
    QList<QAccessibleInterface*> Children() const {
        QList<QAccessibleInterface*> children;
        const int count = QAccessibleWidget::childCount();
        for (int k = 0; k < count; ++k) {
            QAccessibleInterface* child = QAccessibleWidget::child(k);
            if (child && !IsHidden(child)) {
                children.append(child);
            }
        }
        const auto order = widget()->property(kReadingOrderProperty).value<QList<QWidget*>>();
        if (order.isEmpty()) {
            return children;
        }
        // The named controls at the place of the first of them, the others as they were.
        qsizetype first = -1;
        QList<QAccessibleInterface*> others;
        for (QAccessibleInterface* child : children) {
            if (!order.contains(qobject_cast<QWidget*>(child->object()))) {
                others.append(child);
            } else if (first < 0) {
                first = others.size();
            }
        }
        // If none of the named controls is among the visible children, Qt's order is kept as it
        // is.
        if (first < 0) {
            return children;
        }
        QList<QAccessibleInterface*> ordered = others.first(first);
        for (QWidget* control : order) {
            // Named controls that are hidden, or are not children of this window, are skipped; the
            // test compares interface pointers.
            if (QAccessibleInterface* named = QAccessible::queryAccessibleInterface(control);
                named && children.contains(named)) {
                ordered.append(named);
            }
        }
        ordered.append(others.sliced(first));
        return ordered;
    }
};

class ClickableLabelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // The constructor's role is only a starting value; role() reads actsAsButton again on every
    // call.
    explicit ClickableLabelAccessible(ClickableLabel* label)
        : QAccessibleWidget(label, label->actsAsButton() ? QAccessible::Button
                                                         : QAccessible::StaticText) {}

    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }

    // Buttons and labels may change their part after the interface was made.
    QAccessible::Role role() const override {
        return label()->actsAsButton() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        // The Name falls back to the label's text only when no accessible name was set; the Value
        // is the text only for a label with a value range.
        if (kind == QAccessible::Name && text.isEmpty()) {
            text = label()->text();
        } else if (kind == QAccessible::Value && label()->valueRange()) {
            text = label()->text();
        }
        return text;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The value interface is offered only while a range is set, so a reader sees no value for
        // plain labels.
        if (type == QAccessible::ValueInterface && label()->valueRange()) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // A button's first action is what a click does.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->actsAsButton()) {
            names.prepend(pressAction());
        }
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && label()->actsAsButton()) {
            label()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QVariant currentValue() const override {
        bool number = false;
        // Text that does not parse as a number gives an empty QVariant rather than 0.
        const double value = label()->text().toDouble(&number);
        return number ? QVariant(value) : QVariant();
    }
    // A reader cannot change the value: the request is ignored.
    void setCurrentValue(const QVariant& /*value*/) override {}
    QVariant maximumValue() const override { return Range().second; }
    QVariant minimumValue() const override { return Range().first; }
    QVariant minimumStepSize() const override { return 0.0; }

private:
    std::pair<double, double> Range() const {
        // Without a range, both minimum and maximum read as 0.
        return label()->valueRange().value_or(std::pair<double, double>{});
    }
};

// A window that only says something (a warning) and waits for OK.
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override {
        // An explicit accessible name wins. Otherwise the alert is named by the non-empty texts of
        // all its descendant labels, joined with spaces in findChildren order.
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty()) {
            return QAccessibleWidget::text(kind);
        }
        QStringList texts;
        for (const QLabel* label : widget()->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                texts << label->text();
            }
        }
        return texts.join(QLatin1Char(' '));
    }
};

// The role a window class declares with Q_CLASSINFO("AccessibleRole", ...).
QAccessible::Role DeclaredRole(const QMetaObject& type) {
    // indexOfClassInfo also searches base classes, so a subclass inherits a declared role. Only
    // "Alert" and "Window" are recognised; anything else gives NoRole.
    const int info = type.indexOfClassInfo("AccessibleRole");
    if (info < 0) {
        return QAccessible::NoRole;
    }
    const char* role = type.classInfo(info).value();
    if (qstrcmp(role, "Alert") == 0) {
        return QAccessible::AlertMessage;
    }
    return qstrcmp(role, "Window") == 0 ? QAccessible::Window : QAccessible::NoRole;
}

// Asked for each class of an object, the most derived first.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // Qt calls the factory again for each base-class name. Accepting only the most derived name
    // means each object is judged once, and later calls return nullptr.
    if (!object || !object->isWidgetType() ||
        className != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    // A ClickableLabel is checked before any declared window role.
    if (auto* label = qobject_cast<ClickableLabel*>(object)) {
        return new ClickableLabelAccessible(label);
    }
    switch (DeclaredRole(*object->metaObject())) {
    case QAccessible::AlertMessage:
        return new AlertAccessible(static_cast<QWidget*>(object));
    case QAccessible::Window:
        return new WindowAccessible(static_cast<QWidget*>(object));
    // nullptr leaves the object to Qt's own interfaces.
    default:
        return nullptr;
    }
}

} // namespace

void InstallAccessibility() {
    // A function-local static runs the lambda once, so repeated calls from every ClickableLabel
    // constructor register the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void HideFromScreenReaders(QWidget* control) {
    control->setProperty(kHiddenProperty, true);
}

void SetReadingOrder(QWidget* window, const QList<QWidget*>& controls) {
    window->setProperty(kReadingOrderProperty, QVariant::fromValue(controls));
}

void AnnounceAlert(QWidget* window) {
    // Posts an Alert event for the window.
    QAccessibleEvent alert(window, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace corvane
