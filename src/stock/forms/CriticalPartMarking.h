#pragma once

#include <QObject>

namespace core::data {
class TableDataset;
}
namespace ui::forms {
class FieldForm;
}

namespace stock {

// The card's marking of a critical part: the card's fields framed in the
// settings' critical-part colour and "Kritický?" written bold and underlined
// in its font colour on it; other materials in the plain look. Follows the
// current material and the box's own change.
class CriticalPartMarking : public QObject
{
    Q_OBJECT

public:
    // Colours as the settings store them (Param.ColKritDil, ColFontKritDil).
    CriticalPartMarking(core::data::TableDataset &catalogue, ui::forms::FieldForm &card,
                        qint64 back, qint64 font);

    bool marked() const { return m_marked; }

private:
    void follow();

    core::data::TableDataset &m_catalogue;
    ui::forms::FieldForm &m_card;
    QString m_frame;
    QString m_box;
    bool m_marked = false;
};

} // namespace stock
