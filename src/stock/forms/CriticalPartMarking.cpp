/*
 * Turns the card's style sheet on and off as the current part's JeKriticky changes. The
 * constructor builds both style texts once from the two colours and then ties the dataset's
 * signals to follow(), which compares the flag with m_marked and restyles only on a difference.
 */
#include "stock/forms/CriticalPartMarking.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridColours.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace stock {

CriticalPartMarking::CriticalPartMarking(core::data::TableDataset &catalogue,
                                         ui::forms::FieldForm &card, qint64 back, qint64 font)
    : QObject(&card)
    , m_catalogue(catalogue)
    , m_card(card)
{
    const QString backName = ui::forms::gridColour(back, card.palette()).name();
    // The object name is read once here, so the card must have its final name by now, or the
    // selector misses it.
    m_frame = u"#%1 { border: 2px solid %2; }"_s.arg(card.objectName(), backName);
    m_box = u"QCheckBox { color: %1; background: %2; font-weight: bold; "
            "text-decoration: underline; }"_s.arg(
                ui::forms::gridColour(font, card.palette()).name(), backName);
    // A QWidget subclass paints a style sheet's border only with this attribute.
    m_card.setAttribute(Qt::WA_StyledBackground);
    for (auto signal : {&core::data::Dataset::currentChanged, &core::data::Dataset::resetDone})
        connect(&catalogue, signal, this, &CriticalPartMarking::follow);
    connect(&catalogue, &core::data::Dataset::rowChanged, this, &CriticalPartMarking::follow);
    follow();
}

void CriticalPartMarking::follow()
{
    // The order matters: the field is read only from an open dataset with a row.
    const bool critical =
        m_catalogue.isActive() && !m_catalogue.isEmpty() && m_catalogue[u"JeKriticky"_s].asBool();
    // Style sheets are set when the marking changes, not per record.
    if (critical == m_marked)
        return;
    m_marked = critical;
    m_card.setStyleSheet(critical ? m_frame : QString());
    if (ui::forms::FieldEditor *box = m_card.editor(u"JeKriticky"_s))
        box->editor()->setStyleSheet(critical ? m_box : QString());
}

} // namespace stock
