/*
 * Shows the safety data sheets as a code list with tickable rows, and edits the current sheet's
 * description and pictogram below the grid. Grid, description editor and pictogram import share
 * the one dataset passed in, so the current row decides which sheet is changed. The caller reads
 * the result through chosenCodes(), and the destructor stores the dialog's size for the next
 * constructor to restore.
 */
#include "machines/forms/TfrmCisBezpList.h"

#include "core/data/Dataset.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/kit/PictogramImport.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

const QString sizeKey = u"TfrmCisBezpList/Size"_s;

} // namespace

const ui::forms::CodeListDialog::Definition TfrmCisBezpList::definition{
    "machines::TfrmCisBezpList",
    QT_TRANSLATE_NOOP("machines::TfrmCisBezpList", "Číselník bezpečnostních listů"),
    u"KodBezpListu"_s,
    {{u"KodBezpListu"_s, QT_TRANSLATE_NOOP("machines::TfrmCisBezpList", "Kód"), 10},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("machines::TfrmCisBezpList", "Název"), 60},
     {u"Skupina"_s, QT_TRANSLATE_NOOP("machines::TfrmCisBezpList", "Skupina"), 10},
     {u"Piktogram"_s, QT_TRANSLATE_NOOP("machines::TfrmCisBezpList", "Piktogram"), 8}},
};

TfrmCisBezpList::TfrmCisBezpList(core::data::Dataset &sheets, core::Prompt &prompt,
                                 QSettings &workstation, QWidget *owner)
    : CodeListDialog(sheets, definition, prompt, owner)
    , m_workstation(workstation)
{
    behaviour().setDoubleClickChooses(false);
    grid()->setTickable(true);
    // Added to the options already set, so the base dialog's own choices stay in force.
    grid()->setExOptions(grid()->exOptions() | ui::forms::TSMDBGrid::eoCellWordWrap);
    grid()->verticalHeader()->setDefaultSectionSize(43);
    sheets.refresh();

    auto *description = new ui::forms::FieldEditor(sheets.field(u"Popis"_s), prompt, this);
    description->setMaximumHeight(140);
    body()->addWidget(description);
    auto *pictogram = new QPushButton(tr("Piktogram..."), this);
    pictogram->setObjectName(u"btnPiktogram"_s);
    body()->addWidget(pictogram, 0, Qt::AlignLeft);
    connect(pictogram, &QPushButton::clicked, this, &TfrmCisBezpList::choosePictogram);

    setSizeGripEnabled(true);
    setMinimumSize(844, 606);
    // Without a stored size the default is used. Qt bounds resize() by the minimum set above, so a
    // stored 700 x 500 opens as 844 x 606.
    resize(m_workstation.value(sizeKey, QSize(844, 606)).toSize());
}

TfrmCisBezpList::~TfrmCisBezpList()
{
    m_workstation.setValue(sizeKey, size());
}

// Ticks win over the current row: with A and B ticked and the cursor on C the result is A and B,
// and with no ticks it is C. With neither ticks nor a current row the list is empty.
QStringList TfrmCisBezpList::chosenCodes() const
{
    const QStringList ticked = grid()->tickedValues(keyField());
    if (!ticked.isEmpty() || dataset().recNo() < 0)
        return ticked;
    return {dataset().field(keyField()).asString()};
}

bool TfrmCisBezpList::loadPictogram(const QString &path)
{
    // A negative record number alone is no reason to refuse: a record that is being edited can
    // still take the picture.
    if (dataset().recNo() < 0 && !dataset().isEditing())
        return false;
    return ui::kit::PictogramImport::store(dataset().field(u"Piktogram"_s), path, prompt());
}

void TfrmCisBezpList::choosePictogram()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      tr("Bitmaps (*.bmp);;JPG (*.jpg *.jpeg)"));
    // The path is empty when the user cancels the file dialog.
    if (!path.isEmpty())
        loadPictogram(path);
}

} // namespace machines
