// SPDX-License-Identifier: MIT
#include "ui/MainForm/OptionControls.h"

#include "options/CheckValue.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QVariant>

namespace zoot {

namespace {

// How an option sees a kind of control: its value, a number (or, for the
// text box, a text), and for lists and groups how many choices it offers.
struct ControlKind {
    // Checked with QMetaObject::cast, so a subclass of this type also matches the row.
    const QMetaObject &type;
    QVariant (*value)(const QObject &control);
    void (*setValue)(QObject &control, const QVariant &value);
    // Gives 0 for kinds that offer no list of choices.
    int (*choices)(const QObject &control);
};

// Called only after the row's type has matched the control, which is what makes the static_cast
// hold.
template <typename Control>
const Control &as(const QObject &control)
{
    return static_cast<const Control &>(control);
}

template <typename Control>
Control &as(QObject &control)
{
    return static_cast<Control &>(control);
}

int noChoices(const QObject &)
{
    return 0;
}

// bindingOf tries these rows in order and takes the first whose type the control is or derives
// from. A group with no button checked reads as checkedId's -1.
const ControlKind kControlKinds[] = {
    {QCheckBox::staticMetaObject,
     [](const QObject &c) -> QVariant { return checkValueOf(as<QCheckBox>(c).checkState()); },
     [](QObject &c, const QVariant &v) { as<QCheckBox>(c).setCheckState(checkStateOf(v.toInt())); }, noChoices},
    {QComboBox::staticMetaObject, [](const QObject &c) -> QVariant { return as<QComboBox>(c).currentIndex(); },
     [](QObject &c, const QVariant &v) { as<QComboBox>(c).setCurrentIndex(v.toInt()); },
     [](const QObject &c) { return as<QComboBox>(c).count(); }},
    {QSlider::staticMetaObject, [](const QObject &c) -> QVariant { return as<QSlider>(c).value(); },
     [](QObject &c, const QVariant &v) { as<QSlider>(c).setValue(v.toInt()); }, noChoices},
    {QButtonGroup::staticMetaObject, [](const QObject &c) -> QVariant { return as<QButtonGroup>(c).checkedId(); },
     [](QObject &c, const QVariant &v) {
         // An id that names no button leaves the group's checked button as it was.
         if (QAbstractButton *button = as<QButtonGroup>(c).button(v.toInt()))
             button->setChecked(true);
     },
     [](const QObject &c) { return int(as<QButtonGroup>(c).buttons().size()); }},
    {QLineEdit::staticMetaObject, [](const QObject &c) -> QVariant { return as<QLineEdit>(c).text(); },
     [](QObject &c, const QVariant &v) { as<QLineEdit>(c).setText(v.toString()); }, noChoices},
};

// An option's control in window, with how to read and set it.
struct Binding {
    QObject &control;
    const ControlKind &kind;
};

Binding bindingOf(const QWidget &window, const Option &option)
{
    // findChild searches all of window's descendants for the object named after the option and
    // returns the first match.
    QObject *control = window.findChild<QObject *>(option.name());
    for (const ControlKind &kind : kControlKinds) {
        if (control && kind.type.cast(control))
            return {*control, kind};
    }
    // The program ends here both when no object has the name and when its kind has no row.
    qFatal("the window has no control for the option %s", option.key);
}

} // namespace

OptionSet optionsShownBy(const QWidget &window)
{
    OptionSet options;
    // Each option in the table is read once. Text options keep the string, and the others keep
    // QVariant::toInt's number, which is 0 when the value does not convert.
    for (const OptionRow option : kOptionTable) {
        const Binding binding = bindingOf(window, *option);
        const QVariant value = binding.kind.value(binding.control);
        if (option->isText())
            options.setText(option, value.toString());
        else
            options.setNumber(option, value.toInt());
    }
    return options;
}

void showOptions(QWidget &window, const OptionSet &options)
{
    for (const OptionRow option : kOptionTable) {
        const Binding binding = bindingOf(window, *option);
        // The stored value is wrapped in a QVariant, and the kind's setter converts it back to the
        // control's own type.
        binding.kind.setValue(binding.control,
                              option->isText() ? QVariant(options.text(option)) : QVariant(options.number(option)));
    }
}

int choicesFor(const QWidget &window, const Option &option)
{
    const Binding binding = bindingOf(window, option);
    // Gives 0 for check boxes, sliders and text boxes.
    return binding.kind.choices(binding.control);
}

} // namespace zoot
