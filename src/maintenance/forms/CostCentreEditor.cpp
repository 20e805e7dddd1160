/*
 * Creates the lookup editor of a cost centre field and gives it an Esc shortcut that clears the
 * field. The short overload only picks the maintenance record's field and passes it on. Errors
 * while the list is prepared or the value is cleared are shown through the context's prompt.
 */
#include "maintenance/forms/CostCentreEditor.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace maintenance {

ui::forms::FieldEditor *costCentreEditor(core::AppContext &context, bool postCleared,
                                         QWidget *parent)
{
    auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    return costCentreEditor(context, dm.fftUdrzbyAll[u"NaklStredisko"_s], postCleared, parent);
}

ui::forms::FieldEditor *costCentreEditor(core::AppContext &context, core::data::Field &field,
                                         bool postCleared, QWidget *parent)
{
    auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    auto *centre = new ui::forms::FieldEditor(field, context.prompt, parent);
    centre->setObjectName(u"RxDBLookupCombo1"_s);
    centre->setToolTip(
        QCoreApplication::translate("maintenance::TfrmUdrzby", "Esc - výmaz hodnoty"));
    core::data::runShowingErrors(&context.prompt, [&] {
        core::data::TableDataset &centres = dm.fftNaklStrediskaAll;
        // The index is set before the table is opened; a table that is already open is used as it
        // stands.
        centres.setIndexName(u"byKod"_s);
        if (!centres.isActive())
            centres.open();
        centre->setLookup(centres, u"Kod"_s, u"Nazev"_s);
    });
    auto *clear = new QShortcut(QKeySequence(Qt::Key_Escape), centre);
    clear->setContext(Qt::WidgetWithChildrenShortcut);
    // Holds the context and the field by reference, so both must outlive the editor. A record
    // already in edit is not put into edit again, and with postCleared its other pending changes
    // are posted along with the emptied field.
    QObject::connect(clear, &QShortcut::activated, centre, [&context, &field, postCleared] {
        core::data::runShowingErrors(&context.prompt, [&] {
            core::data::Dataset &record = field.dataset();
            if (!record.isEditing())
                record.edit();
            field.clear();
            if (postCleared)
                record.post();
        });
    });
    return centre;
}

} // namespace maintenance
