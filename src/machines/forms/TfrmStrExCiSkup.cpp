/*
 * Edits the groups of extended machine data as a code list with a memo for the description, and
 * lends the same dialog out as a picker through pick().
 */
#include "machines/forms/TfrmStrExCiSkup.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/modules/TDMdiag.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

const ui::forms::CodeListDialog::Definition TfrmStrExCiSkup::definition{
    "machines::TfrmStrExCiSkup",
    QT_TRANSLATE_NOOP("machines::TfrmStrExCiSkup", "Číselník skupin údajů (StrExCiSkup)"),
    u"SkupUdaju"_s,
    {{u"SkupUdaju"_s, QT_TRANSLATE_NOOP("machines::TfrmStrExCiSkup", "Skupina údajů"), 10},
     {u"NazSkupUdaju"_s, QT_TRANSLATE_NOOP("machines::TfrmStrExCiSkup", "Název"), 40}},
};

TfrmStrExCiSkup::TfrmStrExCiSkup(core::AppContext &context, QWidget *owner)
    : CodeListDialog(ui::forms::dataModules(context).get<core::modules::TDMdiag>().nxStrExCiSkup,
                     definition, context.prompt, owner)
{
    auto *description = new ui::forms::FieldEditor(dataset().field(u"PopisSkupUdaju"_s),
                                                   context.prompt, this);
    description->setObjectName(u"DBMemo1"_s);
    description->setAccessibleName(tr("Popis"));
    description->setMaximumHeight(120);
    body()->addWidget(description);
}

// Runs the dialog modally on the stack and reads the choice from its dataset afterwards. The
// dataset is the one shared through TDMdiag, so picking also moves its current row.
std::optional<QString> TfrmStrExCiSkup::pick(core::AppContext &context, const QString &current,
                                             QWidget *owner)
{
    TfrmStrExCiSkup groups(context, owner);
    groups.setOpenedFromMenu(false);
    groups.positionOn(current);
    // OK on an empty list counts as no choice, since there is no row to read the group from.
    if (groups.exec() != QDialog::Accepted || groups.dataset().isEmpty())
        return std::nullopt;
    return groups.dataset().field(u"SkupUdaju"_s).asString();
}

} // namespace machines
