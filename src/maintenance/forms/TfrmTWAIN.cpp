/*
 * Shows one user's scanning settings and writes changes straight back to that user's UisParam row,
 * chosen by the logged user's code. The constructor reads the row into the controls without
 * storing anything; after that, a change in a control goes through store() to the database. OK
 * therefore has nothing left to save, and closing by another route does not undo a change. done()
 * can keep the dialog open.
 */
#include "maintenance/forms/TfrmTWAIN.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "ui/forms/ScreenServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

int userOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode();
}

} // namespace

bool TfrmTWAIN::wanted(core::AppContext &context)
{
    return context.connection
        .scalar(u"SELECT TWAINparam FROM UisParam WHERE KodUIS = ?"_s, {userOf(context)})
        .toBool();
}

TfrmTWAIN::TfrmTWAIN(core::AppContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(u"frmTWAIN"_s);
    setWindowTitle(tr("Parametry skenování"));
    auto *column = new QVBoxLayout(this);
    auto *rows = new QFormLayout;
    // The change handler is connected after addItems, because filling an empty combo box selects
    // its first item and would otherwise store it. The inner lambdas copy field and standard, as
    // the parameters end with this call.
    const auto choice = [&](const QString &name, const QStringList &items, const QString &field,
                            const QString &standard) {
        auto *box = new QComboBox(this);
        box->setObjectName(name);
        box->addItems(items);
        auto *line = new QHBoxLayout;
        line->addWidget(box, 1);
        // The "default" link sets and stores the standard value.
        auto *reset = new QPushButton(tr("default"), this);
        reset->setFlat(true);
        // The write follows from currentTextChanged, so a box that already shows the standard
        // value stores nothing.
        connect(reset, &QPushButton::clicked, box,
                [box, standard] { box->setCurrentText(standard); });
        line->addWidget(reset);
        connect(box, &QComboBox::currentTextChanged, this,
                [this, field](const QString &text) { store(field, text); });
        return std::pair{box, line};
    };
    auto [file, fileLine] =
        choice(u"cbFile"_s, {u"BMP"_s, u"JPG"_s, u"TIF"_s, u"PNG"_s}, u"TWAINfile"_s, u"BMP"_s);
    auto [resolution, resolutionLine] =
        choice(u"cbResolution"_s, {u"100"_s, u"150"_s, u"200"_s, u"300"_s, u"400"_s, u"600"_s},
               u"TWAINresolution"_s, u"300"_s);
    auto [type, typeLine] = choice(u"cbType"_s, {u"BW"_s, u"RGB"_s}, u"TWAINtype"_s, u"RGB"_s);
    m_file = file;
    m_resolution = resolution;
    m_type = type;
    rows->addRow(tr("Typ souboru"), fileLine);
    rows->addRow(tr("Rozlišení DPI"), resolutionLine);
    rows->addRow(tr("Typ skenování"), typeLine);
    auto *tempLine = new QHBoxLayout;
    m_temp = new QLineEdit(this);
    m_temp->setObjectName(u"edTemp"_s);
    m_temp->setReadOnly(true);
    tempLine->addWidget(m_temp, 1);
    auto *browse = new QPushButton(u"…"_s, this);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString folder =
            QFileDialog::getExistingDirectory(this, tr("Temp adresář (lokální)"), m_temp->text());
        // A cancelled picker returns an empty string, and the present folder stays.
        if (!folder.isEmpty())
            setTempFolder(folder);
    });
    tempLine->addWidget(browse);
    rows->addRow(tr("Temp adresář (lokální)"), tempLine);
    m_show = new QCheckBox(tr("Zobrazit parametry skenování"), this);
    m_show->setObjectName(u"cbParam"_s);
    rows->addRow(m_show);
    column->addLayout(rows);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(ok, 0, Qt::AlignRight);

    // The user's row as it is, without storing it again.
    QSqlQuery row = context.connection.exec(
        u"SELECT TWAINfile, TWAINresolution, TWAINtype, TWAINtemp, TWAINparam FROM UisParam "
        "WHERE KodUIS = ?"_s,
        {userOf(context)});
    const bool found = row.next();
    // The handlers are already connected, so without the block the values just read, or the
    // defaults, would be written to the table.
    for (QComboBox *box : {m_file, m_resolution, m_type})
        box->blockSignals(true);
    // The items match by exact text, hence toUpper: a stored "jpg" selects "JPG". A value outside
    // the list leaves the first item selected.
    m_file->setCurrentText(found ? row.value(0).toString().toUpper() : u"BMP"_s);
    m_resolution->setCurrentText(found ? row.value(1).toString() : u"300"_s);
    m_type->setCurrentText(found ? row.value(2).toString().toUpper() : u"RGB"_s);
    for (QComboBox *box : {m_file, m_resolution, m_type})
        box->blockSignals(false);
    m_temp->setText(found ? row.value(3).toString() : QString());
    m_show->setChecked(!found || row.value(4).toBool());
    // Connected only after setChecked, so that loading the state does not store it.
    connect(m_show, &QCheckBox::toggled, this,
            [this](bool shown) { store(u"TWAINparam"_s, shown); });
}

// The field name becomes part of the SQL text, so pass only a fixed column name; the value and the
// user code are bound. The resolution arrives as combo box text and is bound as a number, "300" as
// 300.
void TfrmTWAIN::store(const QString &field, const QVariant &value)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const QVariant stored = field == u"TWAINresolution"_s ? QVariant(value.toInt()) : value;
        m_context.connection.exec(u"UPDATE UisParam SET %1 = ? WHERE KodUIS = ?"_s.arg(field),
                                  {stored, userOf(m_context)});
    });
}

void TfrmTWAIN::setTempFolder(const QString &folder)
{
    m_temp->setText(folder);
    store(u"TWAINtemp"_s, folder);
}

// Accepting, rejecting and the window's close button all end here, so one test covers them.
// Returning without the base call keeps the dialog open. A folder of spaces counts as empty.
void TfrmTWAIN::done(int result)
{
    if (m_temp->text().trimmed().isEmpty()) {
        m_context.prompt.warning(tr("Zadejte Temp adresář na lokáním disku!"));
        return;
    }
    QDialog::done(result);
}

} // namespace maintenance
