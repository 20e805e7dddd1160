#pragma once

#include "ui/forms/FieldDelegate.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace core::data {
class Field;
}

namespace stock {

// A location cell edited through a box of the locations its row may take,
// shown "Kod;Nazev" and read when the box opens (they follow the row's
// store); the empty first item clears the cell.
class LocationBoxDelegate : public ui::forms::FieldDelegate
{
    Q_OBJECT

public:
    using Locations = std::function<std::vector<std::pair<QString, QString>>()>;

    LocationBoxDelegate(const core::data::Field &field, Locations locations,
                        QObject *parent = nullptr);

    QWidget *createFieldEditor(QWidget *parent) const override;
    QVariant editedValue(const QWidget *editor) const override;

protected:
    void setEditorValue(QWidget *editor, const QVariant &value) const override;

private:
    Locations m_locations;
};

} // namespace stock
