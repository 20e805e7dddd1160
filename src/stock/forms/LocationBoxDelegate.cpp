#include "stock/forms/LocationBoxDelegate.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace stock {

LocationBoxDelegate::LocationBoxDelegate(const core::data::Field &field, Locations locations,
                                         QObject *parent)
    : FieldDelegate(ui::kit::FieldEditorSpec::of(field), parent)
    , m_locations(std::move(locations))
{
}

QWidget *LocationBoxDelegate::createFieldEditor(QWidget *parent) const
{
    auto *box = new QComboBox(parent);
    box->addItem(QString(), QString());
    for (const auto &[code, name] : m_locations())
        box->addItem(code + u';' + name, code);
    return box;
}

void LocationBoxDelegate::setEditorValue(QWidget *editor, const QVariant &value) const
{
    auto *box = static_cast<QComboBox *>(editor);
    const int at = box->findData(value.toString());
    if (at < 0 && !value.toString().isEmpty()) {
        // A location the store no longer lists stays as it is until changed.
        box->addItem(value.toString(), value.toString());
        box->setCurrentIndex(box->count() - 1);
        return;
    }
    box->setCurrentIndex(std::max(0, at));
}

QVariant LocationBoxDelegate::editedValue(const QWidget *editor) const
{
    const QString code = static_cast<const QComboBox *>(editor)->currentData().toString();
    return code.isEmpty() ? QVariant() : QVariant(code);
}

} // namespace stock
