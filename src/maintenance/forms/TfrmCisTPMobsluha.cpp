/*
 * Builds a code list window over a dataset the caller owns and puts tabs for the description, the
 * picture and the documents under the grid. The editors are bound to fields of that dataset, and
 * the documents cursor is its detail through IDprof, so the tabs follow the grid's current row.
 * The picture buttons end in the Foto field: adding goes through a replaceable file chooser,
 * clearing writes a null and posts.
 */
#include "maintenance/forms/TfrmCisTPMobsluha.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/PictogramImport.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

const ui::forms::CodeListDialog::Definition TfrmCisTPMobsluha::definition{
    "maintenance::TfrmCisTPMobsluha",
    QT_TRANSLATE_NOOP("maintenance::TfrmCisTPMobsluha", "Denní / týdenní údržby"),
    u"IDprof"_s,
    {{u"IDprof"_s, QT_TRANSLATE_NOOP("maintenance::TfrmCisTPMobsluha", "Název"), 25},
     {u"Interval"_s, QT_TRANSLATE_NOOP("maintenance::TfrmCisTPMobsluha", "Interval"), 6},
     {u"Nadpis"_s, QT_TRANSLATE_NOOP("maintenance::TfrmCisTPMobsluha", "Nadpis"), 50}},
};

TfrmCisTPMobsluha::TfrmCisTPMobsluha(core::data::TableDataset &entries, core::AppContext &context,
                                     core::services::DesktopOpener &opener, QWidget *owner)
    : CodeListDialog(entries, definition, context.prompt, owner)
    , m_entries(entries)
{
    setObjectName(u"TfrmCisTPMobsluha"_s);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl2"_s);

    auto *description =
        new ui::forms::FieldEditor(entries.field(u"Popis"_s), context.prompt, m_pages);
    m_pages->addTab(description, tr("Popis"));

    auto *photoPage = new QWidget(m_pages);
    auto *photoLayout = new QVBoxLayout(photoPage);
    photoLayout->addWidget(
        new ui::forms::FieldEditor(entries.field(u"Foto"_s), context.prompt, photoPage), 1);
    auto *photoButtons = new QHBoxLayout;
    auto *add = new QPushButton(tr("Přidat"), photoPage);
    add->setObjectName(u"btnPridatFoto"_s);
    // The chooser is looked up at the click, so one given later through setPictureChooser() takes
    // the place of the file dialog. An empty path means nothing was chosen and leaves the entry
    // alone.
    connect(add, &QPushButton::clicked, this, [this] {
        if (const QString path = m_choosePicture ? m_choosePicture() : QString(); !path.isEmpty())
            addPicture(path);
    });
    auto *clear = new QPushButton(tr("Vymazat"), photoPage);
    clear->setObjectName(u"btnVymazatFoto"_s);
    connect(clear, &QPushButton::clicked, this, &TfrmCisTPMobsluha::clearPicture);
    photoButtons->addWidget(add);
    photoButtons->addWidget(clear);
    photoButtons->addStretch();
    photoLayout->addLayout(photoButtons);
    m_pages->addTab(photoPage, tr("Foto"));

    // The entry's documents, kept as the kinds keep theirs.
    core::data::DataModules &modules = ui::forms::dataModules(context);
    // The window owns this cursor. Its index and master link are set before open(), so that it
    // opens already tied to the current entry. If opening fails, the error is shown and the rest
    // of the window is still built.
    m_documents = std::make_unique<core::data::TableDataset>(
        context.connection, *modules.context().tables(u"DokumentyUdr"_s), u"tblDokumentyUdr"_s);
    m_documents->setIndexName(u"byDruhUdr"_s);
    m_documents->setMaster(&entries, u"IDprof"_s);
    core::data::runShowingErrors(&context.prompt, [this] { m_documents->open(); });
    // IDprof serves both as the key that ties documents to the entry and as the name shown beside
    // the caption.
    m_pages->addTab(new ui::forms::DocumentsTab(context, opener,
                                                {.documents = *m_documents,
                                                 .master = entries,
                                                 .caption = tr("Druh údržby :"),
                                                 .nameField = u"IDprof"_s,
                                                 .ownerField = u"IDprof"_s,
                                                 .area = u"DrUdr"_s,
                                                 .readOnly = [] { return false; }},
                                                m_pages),
                    tr("Dokumenty"));
    body()->addWidget(m_pages);

    // The default chooser. QFileDialog returns an empty string when the user cancels, which the
    // click handler takes as no choice.
    m_choosePicture = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            tr("Obrázky (*.bmp *.jpg *.jpeg *.png)"));
    };
    setSizeGripEnabled(true);
    resize(800, 600);
}

TfrmCisTPMobsluha::~TfrmCisTPMobsluha()
{
    // A pending edit goes with the window; the documents cursor closes.
    if (m_entries.isEditing())
        m_entries.cancel();
}

bool TfrmCisTPMobsluha::addPicture(const QString &path)
{
    // A negative recNo means there is no current row to write to, yet an edit in progress lets the
    // call through, so a picture can be put into an entry still being entered. Past this check the
    // result is whatever store() reports.
    if (m_entries.recNo() < 0 && !m_entries.isEditing())
        return false;
    return ui::kit::PictogramImport::store(m_entries.field(u"Foto"_s), path, prompt());
}

void TfrmCisTPMobsluha::clearPicture()
{
    // Stricter than addPicture(): with a negative recNo nothing is cleared, even during an edit.
    if (m_entries.recNo() < 0)
        return;
    // The three steps share one guard: if edit() or the assignment fails, post() is not reached
    // and the error is shown. The empty QVariant makes the field null.
    core::data::runShowingErrors(&prompt(), [this] {
        m_entries.edit();
        m_entries.field(u"Foto"_s).setValue(QVariant());
        m_entries.post();
    });
}

} // namespace maintenance
