#include "failures/forms/TfrmHlasImpRuc.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "failures/imports/AlarmFileStaging.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/FieldTitles.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

const QString formName = QStringLiteral("TfrmHlasImpRuc");
const QStringList columns{u"IDalarm"_s,   u"Kdy"_s,         u"Kdo"_s,     u"EvidCislo"_s,
                          u"RozbTyp1"_s,  u"ZkrHlasSkup"_s, u"Zkratka"_s, u"Poznamka1"_s,
                          u"Poznamka2"_s, u"TypHlas"_s,     u"Doba"_s,    u"Cetnost"_s,
                          u"Vyrizeno"_s};
constexpr int machineColumn = 3;

} // namespace

TfrmHlasImpRuc::TfrmHlasImpRuc(core::AppContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_user(ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode())
{
    setObjectName(formName);
    setWindowTitle(tr("Import hlášení z ASEXu (Gorvan)"));
    const QString fullName =
        m_context.connection.scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {m_user})
            .toString();
    const QString stored =
        m_context.connection
            .scalar(u"SELECT CestaHlasImpRuc FROM UisParam WHERE KodUIS = ?"_s, {m_user})
            .toString();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(tr("Cesta k souboru QvxHlas.dbf pro uživatele") + u' ' + fullName, this));
    auto *folderRow = new QHBoxLayout;
    m_folder = new QLineEdit(stored, this);
    m_folder->setObjectName(u"LMDBrowseEdit1"_s);
    auto *browse = new QToolButton(this);
    browse->setText(u"..."_s);
    folderRow->addWidget(m_folder);
    folderRow->addWidget(browse);
    layout->addLayout(folderRow);
    // The folder is stored and its file loaded once the user has chosen it.
    connect(m_folder, &QLineEdit::editingFinished, this,
            [this] { folderChanged(m_folder->text()); });
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, {}, m_folder->text());
        if (!folder.isEmpty()) {
            m_folder->setText(folder);
            folderChanged(folder);
        }
    });

    m_grid = new QTableWidget(0, int(columns.size()), this);
    QStringList titles;
    for (const QString &column : columns)
        titles << ui::grid::FieldTitles::titleOf(column);
    m_grid->setHorizontalHeaderLabels(titles);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_grid, 1);
    // The machine number is the one value the user corrects.
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_filling || item->column() != machineColumn)
            return;
        const QVariant alarm = m_grid->item(item->row(), 0)->data(Qt::UserRole);
        m_context.connection.exec(
            u"UPDATE HlasImpRuc SET EvidCislo = ? WHERE KodUIS = ? AND IDalarm = ?"_s,
            {item->text().trimmed().left(15), m_user, alarm});
    });

    auto *buttons = new QHBoxLayout;
    m_import = new QPushButton(tr("Import řádku"), this);
    m_import->setObjectName(u"btnImport"_s);
    m_import->setToolTip(tr("Přenést hodnoty do řádků"));
    connect(m_import, &QPushButton::clicked, this, &TfrmHlasImpRuc::importCurrent);
    auto *back = new QPushButton(tr("Zpět"), this);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(m_import);
    buttons->addWidget(back);
    layout->addLayout(buttons);
    m_import->setEnabled(!stored.isEmpty());
    m_grid->setEnabled(!stored.isEmpty());
    showLines();
    resize(900, 480);
}

void TfrmHlasImpRuc::folderChanged(const QString &folder)
{
    if (m_context.connection.scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = ?"_s, {m_user})
            .toInt()
        == 0)
        m_context.connection.exec(u"INSERT INTO UisParam (KodUIS, CestaHlasImpRuc) VALUES (?, ?)"_s,
                                  {m_user, folder});
    else
        m_context.connection.exec(u"UPDATE UisParam SET CestaHlasImpRuc = ? WHERE KodUIS = ?"_s,
                                  {folder, m_user});
    loadFile();
}

void TfrmHlasImpRuc::loadFile()
{
    core::Prompt &prompt = m_context.prompt;
    imports::AlarmFileStaging staging(m_context.connection);
    imports::AlarmFileStaging::Outcome outcome;
    try {
        outcome = staging.stage(m_folder->text(), m_user);
    } catch (const std::exception &error) {
        prompt.message(QString::fromUtf8(error.what()), core::Prompt::Icon::Warning);
        return;
    }
    if (outcome.missing) {
        prompt.message(tr("Chyba! Soubor neexistuje."), core::Prompt::Icon::Warning);
        return;
    }
    if (!outcome.problems.isEmpty()) {
        if (core::log::VypisLog *listing = ui::forms::dataModules(m_context).context().listing) {
            for (const QString &problem : std::as_const(outcome.problems))
                listing->append(problem);
            listing->showModal();
        }
    }
    showLines();
    if (m_grid->rowCount() > 0) {
        m_import->setEnabled(true);
        m_grid->setEnabled(true);
    }
    if (outcome.deleteFailed)
        prompt.message(tr("Soubor QvxHlas.dbf se nepodařilo smazat!"), core::Prompt::Icon::Warning);
}

void TfrmHlasImpRuc::showLines()
{
    m_filling = true;
    QSqlQuery rows = m_context.connection.exec(u"SELECT "_s + columns.join(u", "_s)
                                                   + u" FROM HlasImpRuc WHERE KodUIS = ? ORDER "
                                                     u"BY IDalarm"_s,
                                               {m_user});
    m_grid->setRowCount(0);
    while (rows.next()) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        for (int column = 0; column < columns.size(); ++column) {
            const QVariant value = rows.value(column);
            QString shown = value.toString();
            if (column == 1)
                shown = value.toDateTime().toString(u"dd.MM.yyyy HH:mm:ss"_s);
            else if (columns[column] == u"Vyrizeno"_s)
                shown = value.toBool() ? tr("Ano") : tr("Ne");
            auto *item = new QTableWidgetItem(shown);
            if (column != machineColumn)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (column == 0)
                item->setData(Qt::UserRole, value);
            m_grid->setItem(row, column, item);
        }
    }
    if (m_grid->rowCount() > 0)
        m_grid->selectRow(0);
    m_filling = false;
}

void TfrmHlasImpRuc::importCurrent()
{
    core::Prompt &prompt = m_context.prompt;
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    if (prompt.ask(tr("Opravdu importovat aktuální řádek?")) != core::Prompt::Answer::Yes)
        return;
    const quint32 alarm = m_grid->item(row, 0)->data(Qt::UserRole).toUInt();
    try {
        const qint64 report = imports::AlarmFileStaging(m_context.connection)
                                  .importLine(m_user, alarm, m_context.clock.now());
        prompt.message(tr("Import proběhl v pořádku.") + u"\n\r"_s
                           + tr("Vytvořeno nové hlášení č. ") + QString::number(report),
                       core::Prompt::Icon::Information);
    } catch (const core::data::DatasetError &error) {
        prompt.message(error.text(), core::Prompt::Icon::Warning);
    }
    showLines();
}

void registerAlarmFileStaging(shell::Shell &shell, core::AppContext &context)
{
    shell.screens.add({formName,
                       core::ScreenKind::Dialog,
                       u"ImporthlenzASEXuGorvan1"_s,
                       [&context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmHlasImpRuc(context, call.owner);
                       },
                       {}});
}

} // namespace failures
