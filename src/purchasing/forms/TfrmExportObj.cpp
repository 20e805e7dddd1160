/*
 * Lets the user choose which approved orders to export, by month or by batch number, and hands
 * that choice to the exporter the dialog owns. The constructor builds the widgets, loads the saved
 * settings from Param and only then connects the handlers that save them, so loading writes
 * nothing back. After that, a change of the folder or of a file setting goes through store()
 * straight into Param, whether the dialog ends with "OK" or "Zpět". accept() gathers the choice,
 * reads the file settings back from Param, runs the export and may open the written files.
 */
#include "purchasing/forms/TfrmExportObj.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/modules/TDMLookUp.h"
#include "purchasing/followup/ApprovedOrderExport.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/ScreenServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

// The context is kept by reference and must outlive the dialog. The exporter is made once here and
// lives as long as the dialog, so accept() can still ask it for the written files after the run.
TfrmExportObj::TfrmExportObj(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_export(std::make_unique<followup::ApprovedOrderExport>(
          context.connection, ui::forms::dataModules(context).context().filterCompiler,
          ui::forms::dataModules(context).get<core::modules::TDMLookUp>(), context.prompt))
{
    setObjectName(u"TfrmExportObj"_s);
    setWindowTitle(tr("Export schválených objednávek"));
    auto *layout = new QVBoxLayout(this);
    auto *choice = new QGroupBox(this);
    auto *grid = new QFormLayout(choice);
    m_normal = new QRadioButton(tr("Výběr"), choice);
    m_normal->setObjectName(u"rbVyber"_s);
    m_normal->setChecked(true);
    auto *period = new QHBoxLayout;
    m_month = new QComboBox(choice);
    m_month->setObjectName(u"cbMesic"_s);
    // The text is padded to two digits and the number travels as item data: March shows as "03"
    // and carries 3, which is what accept() reads.
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(QString::number(month).rightJustified(2, u'0'), month);
    m_year = new QComboBox(choice);
    m_year->setObjectName(u"cbRok"_s);
    // The years run without a gap from 2006, so an item's index is its year minus 2006. The
    // preselection at the end of the constructor counts on this.
    for (int year = 2006; year <= 2030; ++year)
        m_year->addItem(QString::number(year), year);
    period->addWidget(m_month);
    period->addWidget(m_year);
    grid->addRow(m_normal, period);
    // Both radio buttons share one parent, which makes them exclusive: checking this one unchecks
    // "Výběr".
    m_repeated = new QRadioButton(tr("Opakovaný export"), choice);
    m_repeated->setObjectName(u"rbOpakovany"_s);
    auto *again = new QHBoxLayout;
    m_batch = new QSpinBox(choice);
    m_batch->setObjectName(u"seDavka"_s);
    m_batch->setRange(0, 65535);
    m_onlyCancelled = new QCheckBox(tr("jen stornované"), choice);
    m_onlyCancelled->setObjectName(u"cbJenStorno"_s);
    again->addWidget(m_batch);
    again->addWidget(m_onlyCancelled);
    grid->addRow(m_repeated, again);
    layout->addWidget(choice);
    // Entering the batch chooses the repeated export.
    connect(m_batch, &QSpinBox::valueChanged, m_repeated, [this] { m_repeated->setChecked(true); });

    auto *settings = new QFormLayout;
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(u"edCesta"_s);
    m_folder->setMaxLength(255);
    settings->addRow(tr("Cesta pro uložení souborů"), m_folder);
    layout->addLayout(settings);
    QCheckBox *open = new QCheckBox(tr("Po exportu otevřít soubory"), this);
    open->setObjectName(u"cbOpenExpFile"_s);
    QCheckBox *wizard = new QCheckBox(tr("Export s průvodcem"), this);
    wizard->setObjectName(u"cbExportWzd"_s);
    QCheckBox *named = new QCheckBox(tr("Název souboru s číslem dávky"), this);
    named->setObjectName(u"cbNazevExpObj"_s);
    layout->addWidget(open);
    layout->addWidget(wizard);
    layout->addWidget(named);

    auto *buttons = new QDialogButtonBox(this);
    auto *ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"btnOK"_s);
    auto *back = buttons->addButton(tr("Zpět"), QDialogButtonBox::RejectRole);
    back->setObjectName(u"btnZpet"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmExportObj::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmExportObj::reject);
    layout->addWidget(buttons);

    core::data::runShowingErrors(&context.prompt, [&] {
        QSqlQuery param = context.connection.exec(
            u"SELECT NewCisDavkyObj, CestaExpObj, OpenExpFile, NazevExpObj, ExportWzd FROM Param"_s);
        // Without a row in Param the folder stays empty, the boxes stay unchecked and the batch
        // stays at 0.
        if (!param.next())
            return;
        // Setting the batch would otherwise emit valueChanged and switch the dialog to the
        // repeated export; blocked, it still opens on "Výběr".
        const QSignalBlocker blocker(m_batch);
        // The number before the stored one is offered: 18 in Param gives batch 17. Zero or null
        // leaves the spin box at 0 instead of going negative.
        if (param.value(0).toInt() > 0)
            m_batch->setValue(param.value(0).toInt() - 1);
        m_folder->setText(param.value(1).toString());
        open->setChecked(param.value(2).toBool());
        named->setChecked(param.value(3).toBool());
        wizard->setChecked(param.value(4).toBool());
    });
    const QDate today = context.clock.today();
    // Combo indexes start at 0, so July (7) is index 6.
    m_month->setCurrentIndex(today.month() - 1);
    // The index is held within the list: 2024 gives 18, and a year outside the range selects the
    // nearest end, index 0 or 24.
    m_year->setCurrentIndex(std::clamp(today.year() - 2006, 0, m_year->count() - 1));
    // These connections come after the settings were loaded; made earlier, filling in the widgets
    // would write the same values back to Param.
    connect(m_folder, &QLineEdit::textChanged, this,
            [this](const QString &text) { store(u"CestaExpObj"_s, text); });
    connect(open, &QCheckBox::toggled, this, [this](bool on) { store(u"OpenExpFile"_s, on); });
    connect(named, &QCheckBox::toggled, this, [this](bool on) { store(u"NazevExpObj"_s, on); });
    connect(wizard, &QCheckBox::toggled, this, [this](bool on) { store(u"ExportWzd"_s, on); });
}

TfrmExportObj::~TfrmExportObj() = default;

// The column name is joined into the statement because a placeholder can stand only for a value,
// while the value itself is bound. Callers pass one of four fixed column names.
void TfrmExportObj::store(const QString &field, const QVariant &value)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_context.connection.exec(u"UPDATE Param SET "_s + field + u" = ?"_s, {value});
    });
}

void TfrmExportObj::accept()
{
    followup::ApprovedOrderExport::Choice choice;
    choice.repeated = m_repeated->isChecked();
    choice.month = m_month->currentData().toInt();
    choice.year = m_year->currentData().toInt();
    choice.batch = m_batch->value();
    choice.onlyCancelled = m_onlyCancelled->isChecked();
    // Stays false if the export throws, so that nothing is opened afterwards.
    bool written = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The wizard box is a local of the constructor, so its state is read from Param, where
        // store() put it. Without the setting no writer is installed here.
        if (m_context.connection.scalar(u"SELECT ExportWzd FROM Param"_s).toBool())
            m_export->setWriter([this](const QString &path, const QString &caption,
                                       core::data::Dataset &rows,
                                       const followup::ApprovedOrderExport::Columns &columns) {
                // The wizard gets the path the exporter chose and does not offer to open the file;
                // opening is decided once below, after the whole run.
                return ui::forms::ExportWizard::run(
                    rows, followup::ApprovedOrderExport::gridColumns(columns),
                    {.caption = caption,
                     .preset = {.path = path},
                     .mayOverwrite = false,
                     .offerOpen = false},
                    m_context.prompt, this);
            });
        written = m_export->run(choice);
    });
    if (written && m_context.connection.scalar(u"SELECT OpenExpFile FROM Param"_s).toBool())
        for (const QString &file : m_export->writtenFiles())
            QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    // The dialog closes even when the run wrote nothing.
    QDialog::accept();
}

} // namespace purchasing
