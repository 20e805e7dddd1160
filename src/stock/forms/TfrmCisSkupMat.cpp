/*
 * Lists the material groups in a code list and opens a second dialog on the same row for the
 * numbering formula. Both dialogs work on one dataset, fftCisSkupMat of the shared TDMsklad
 * module, so nothing is copied between them and the list shows what the formula dialog stored.
 * editFormula first settles the list's pending edit and lets GroupFormulaSave prepare the row,
 * then runs TfrmVzorecCisMat. Both ways out of that dialog cancel an edit that is still open, so
 * the list gets its row back in browse state.
 */
#include "stock/forms/TfrmCisSkupMat.h"

#include "core/app/AppContext.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "stock/catalogue/GroupFormulaSave.h"
#include "stock/forms/ColumnPickers.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

const ui::forms::CodeListDialog::Definition TfrmCisSkupMat::definition{
    "stock::TfrmCisSkupMat",
    QT_TRANSLATE_NOOP("stock::TfrmCisSkupMat", "Číselník skupin materiálu"),
    u"Skupina"_s,
    {{u"Skupina"_s, nullptr, 9},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSkupMat", "Název"), 30},
     {u"JeAutomatKod"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSkupMat", "Automatický Kód?"), 0},
     {u"Vzorec"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSkupMat", "Vzorec pro číslování řady"), 30},
     {u"DalsiIntCis"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSkupMat", "Další interní č."), 8}},
};

namespace {

// The captions are marked under the formula dialog's context, the same string its FieldForm
// receives. If the two differed, the translations would not be found.
const std::vector<ui::forms::FieldForm::Entry> formulaFields = {
    {u"JeText1"_s, QT_TRANSLATE_NOOP("stock::TfrmVzorecCisMat", "text 1: zahrnout do vzorce?")},
    {u"VzorText1"_s, QT_TRANSLATE_NOOP("stock::TfrmVzorecCisMat", "text 1")},
    {u"PorText1"_s, QT_TRANSLATE_NOOP("stock::TfrmVzorecCisMat", "text 1: pořadí ve vzorci")},
    {u"Oddelovac1"_s, QT_TRANSLATE_NOOP("stock::TfrmVzorecCisMat", "oddělovač")},
    {u"JeText2"_s, QT_TRANSLATE_NOOP("stock::TfrmVzorecCisMat", "text 2: zahrnout do vzorce?")},
    {u"VzorText2"_s, QT_TRANSLATE_NOOP("stock::TfrmVzorecCisMat", "text 2")},
    {u"YYMM"_s, QT_TRANSLATE_NOOP("stock::TfrmVzorecCisMat", "+ YYMM")},
    {u"PorText2"_s, QT_TRANSLATE_NOOP("stock::TfrmVzorecCisMat", "text 2: pořadí ve vzorci")},
    {u"Oddelovac2"_s, QT_TRANSLATE_NOOP("stock::TfrmVzorecCisMat", "oddělovač 2")},
    {u"JeCislo"_s, QT_TRANSLATE_NOOP("stock::TfrmVzorecCisMat", "číslo: zahrnout do vzorce?")},
    {u"VzorCislo"_s, QT_TRANSLATE_NOOP("stock::TfrmVzorecCisMat", "číslovat od")},
    {u"PocetMistCisla"_s, QT_TRANSLATE_NOOP("stock::TfrmVzorecCisMat", "celkem míst")},
    {u"PorCislo"_s, QT_TRANSLATE_NOOP("stock::TfrmVzorecCisMat", "číslo: pořadí ve vzorci")},
};

// A free function, because the base class needs the dataset before m_context is set.
core::data::TableDataset &groupsOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMsklad>().fftCisSkupMat;
}

} // namespace

TfrmCisSkupMat::TfrmCisSkupMat(core::AppContext &context, bool fromMenu, QWidget *owner)
    : CodeListDialog(groupsOf(context), definition, context.prompt, owner)
    , m_context(context)
{
    setOpenedFromMenu(fromMenu);
    // Neither the formula nor the next number can be typed in the grid; the formula changes
    // through its dialog. A field without a column gives an index below zero and is skipped.
    for (const QString &field : {u"Vzorec"_s, u"DalsiIntCis"_s}) {
        if (const int index = grid()->columns().indexOfField(field); index >= 0)
            grid()->columns()[index].designReadOnly = true;
    }
    addColumnPickers(*grid(), {{u"Vzorec"_s, [this] { editFormula(); }}});
}

void TfrmCisSkupMat::editFormula()
{
    core::data::Dataset &groups = dataset();
    // The order matters: a pending edit is settled before the emptiness test, so a row just
    // inserted counts. With no group, Abort leaves the block, the result is false and no dialog
    // opens; a failure in checkBrowseMode or prepare ends the same way.
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            groups.checkBrowseMode();
            if (groups.isEmpty())
                throw core::data::Abort();
            catalogue::GroupFormulaSave(groups, m_context.prompt).prepare();
        }))
        return;
    TfrmVzorecCisMat formula(groups, m_context.prompt, this);
    formula.exec();
}

TfrmVzorecCisMat::TfrmVzorecCisMat(core::data::Dataset &group, core::Prompt &prompt, QWidget *owner)
    : QDialog(owner)
    , m_group(group)
    , m_prompt(prompt)
{
    setObjectName(u"TfrmVzorecCisMat"_s);
    setWindowTitle(tr("Vzorec pro číslování kódu materiálu"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        new ui::forms::FieldForm(group, formulaFields, "stock::TfrmVzorecCisMat", prompt, this));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *store = new QPushButton(tr("Uložit"), this);
    store->setObjectName(u"btnUlozit"_s);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    buttons->addWidget(store);
    buttons->addWidget(back);
    layout->addLayout(buttons);
    connect(store, &QPushButton::clicked, this, &TfrmVzorecCisMat::save);
    connect(back, &QPushButton::clicked, this, &TfrmVzorecCisMat::reject);
}

// A field that cannot be committed keeps the dialog open with the edit intact. Past that point the
// dialog closes, and whatever GroupFormulaSave left unposted is cancelled, so a refused save also
// loses the typed values.
void TfrmVzorecCisMat::save()
{
    // What is typed is stored even where no focus change wrote it.
    if (!ui::forms::FieldEditor::commitAll(*this))
        return;
    core::data::runShowingErrors(&m_prompt,
                                 [this] { catalogue::GroupFormulaSave(m_group, m_prompt).save(); });
    // The dialog closes whatever the answer.
    if (m_group.isEditing())
        m_group.cancel();
    QDialog::accept();
}

// QDialog also calls this for Escape and the window's close button, so those drop the edit just as
// "Zpět" does.
void TfrmVzorecCisMat::reject()
{
    if (m_group.isEditing())
        m_group.cancel();
    QDialog::reject();
}

} // namespace stock
