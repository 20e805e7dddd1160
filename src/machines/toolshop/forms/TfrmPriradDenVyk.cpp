/*
 * A modal step that ties rows of the current daily report to planned maintenance items. It shows
 * three read-only grids over shared TDMdiag datasets: the report's rows, the links and the plan
 * items. The link and unlink buttons pass the report key, the current row's number and the chosen
 * plan item to m_linking, then read rows and links again. The dialog ends through confirm or
 * through reject, which tells m_linking to go back. The header dataset is not opened here, so the
 * caller must have it open and standing on the report.
 */
#include "machines/toolshop/forms/TfrmPriradDenVyk.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDMdiag.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines::toolshop::forms {

namespace {

// The grids get plain marked strings for captions and this context to translate them with; a
// different spelling in the two places would leave the captions untranslated.
const char *const texts = "machines::toolshop::forms::TfrmPriradDenVyk";

// The inner widget becomes a child of the box instead of the dialog, and the box a child of
// parent, so Qt deletes them together and nobody has to keep the returned pointer.
QGroupBox *framed(const QString &caption, QWidget *inside, QWidget *parent)
{
    auto *box = new QGroupBox(caption, parent);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(inside);
    inside->setParent(box);
    return box;
}

} // namespace

TfrmPriradDenVyk::TfrmPriradDenVyk(core::AppContext &context, RowLinking::Mode mode,
                                   QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_dm(ui::forms::dataModules(context).get<core::modules::TDMdiag>())
    , m_linking(ui::forms::dataModules(context), context.prompt, mode)
{
    setObjectName(u"TfrmPriradDenVyk"_s);
    setWindowTitle(tr("Přiřazení řádků výkazu na položky plánu"));
    // Title bar without a close button: the user leaves through OK or the back button, each of
    // which settles the gathered links in its own way.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(1000, 560);
    core::data::runShowingErrors(&context.prompt, [this] {
        // Three datasets are opened when inactive; fftDenVykH is used below for the key but is not
        // among them.
        for (core::data::Dataset *d : std::initializer_list<core::data::Dataset *>{
                 &m_dm.fftDenVykR, &m_dm.fftPlanStroj, &m_dm.fftNapojDenVyk})
            if (!d->isActive())
                d->open();
        m_dm.fftDenVykR.first();
        // The linking is told about the report before the rows and links are read again, so reread
        // picks up whatever this call changed.
        m_linking.opened(ReportKey::of(m_dm.fftDenVykH));
        reread();
        // reread returns to the row it started from, so the cursor is put on the first row once
        // more in case the refresh left it elsewhere.
        m_dm.fftDenVykR.first();
    });

    m_rowsGrid = new ui::forms::DatasetGrid(m_dm.fftDenVykR, context.prompt, this);
    m_rowsGrid->setObjectName(u"SMDBGrid1"_s);
    m_rowsGrid->setColumns(
        {{u"PorVyk"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "ř"), 4},
         {u"EvidCislo"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "Kód nástroje"), 15},
         {u"JineEvCis"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "Jiný kód nástroje"),
          15},
         {u"NazevLookUp"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "Název"), 25},
         {u"DobaPrace"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "Doba práce (hodin)"),
          8},
         {u"IDprof"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "Druh údržby"), 12},
         {u"JePokrVyk"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "JePokrVyk"), 6},
         {u"CasStart"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "CasStart"), 6},
         {u"CasKon"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "CasKon"),
          6},
         {u"DatKon"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "DatKon"),
          10},
         {u"JeKonVyk"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "JeKonVyk"), 6},
         {u"Text30"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "Text30"),
          15},
         {u"TypPr"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "TypPr"),
          5}},
        texts);
    // Changes to the links go through the buttons and m_linking, not through typing in a grid.
    m_rowsGrid->setReadOnly(true);
    m_rowsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_linkGrid = new ui::forms::DatasetGrid(m_dm.fftNapojDenVyk, context.prompt, this);
    m_linkGrid->setObjectName(u"SMDBGrid2"_s);
    m_linkGrid->setColumns(
        {{u"IDprof"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "Údržba"),
          20}},
        texts);
    m_linkGrid->setReadOnly(true);

    m_planGrid = new ui::forms::DatasetGrid(m_dm.fftPlanStroj, context.prompt, this);
    m_planGrid->setObjectName(u"SMDBGrid3"_s);
    m_planGrid->setColumns(
        {{u"DruhUdrzby"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "Údržba"), 20},
         {u"DatumP"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "Datum"),
          10},
         {u"PC"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmPriradDenVyk", "PC"), 5}},
        texts);
    m_planGrid->setReadOnly(true);
    m_planGrid->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_link = new QPushButton(this);
    m_link->setObjectName(u"btnNapoj"_s);
    // The arrows follow the layout: the plan items are on the right and the links on the left, so
    // linking points left and unlinking points right.
    m_link->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    m_link->setToolTip(tr("Přiřadit"));
    m_unlink = new QPushButton(this);
    m_unlink->setObjectName(u"btnOdpoj"_s);
    m_unlink->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    m_unlink->setToolTip(tr("Zrušit přiřazení"));
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(u"btnOK"_s);
    m_ok->setDefault(true);
    m_back = new QPushButton(tr("Zpět"), this);
    m_back->setObjectName(u"btnZpet"_s);

    auto *column = new QVBoxLayout(this);
    column->addWidget(framed(tr("Řádky denního výkazu"), m_rowsGrid, this), 3);
    auto *lower = new QHBoxLayout;
    lower->addWidget(framed(tr("Přiřazená údržba"), m_linkGrid, this), 1);
    auto *arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(m_link);
    arrows->addWidget(m_unlink);
    arrows->addStretch();
    lower->addLayout(arrows);
    lower->addWidget(framed(tr("Plánované údržby nástroje"), m_planGrid, this), 2);
    column->addLayout(lower, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_back);
    column->addLayout(buttons);

    connect(m_link, &QPushButton::clicked, this, &TfrmPriradDenVyk::linkRow);
    connect(m_unlink, &QPushButton::clicked, this, &TfrmPriradDenVyk::unlinkRow);
    connect(m_ok, &QPushButton::clicked, this, &TfrmPriradDenVyk::confirm);
    // The back button shares the reject override with any other closing of the dialog, so the
    // links are handled the same in each case.
    connect(m_back, &QPushButton::clicked, this, &TfrmPriradDenVyk::reject);
}

void TfrmPriradDenVyk::reject()
{
    // The linking goes back while the header still gives the report's key. The result is not
    // checked, so the dialog closes even when this step fails.
    core::data::runShowingErrors(&m_context.prompt,
                                 [this] { m_linking.back(ReportKey::of(m_dm.fftDenVykH)); });
    QDialog::reject();
}

void TfrmPriradDenVyk::keyPressEvent(QKeyEvent *event)
{
    // QDialog answers Escape by calling reject, which here would also take back the gathered
    // links. Accepting the event keeps it from travelling on to the parent widget.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Gives no item when the plan dataset is closed or empty, which keeps the field reads below off a
// missing record. The caller hands the empty value on, so m_linking decides what linking without
// an item means.
std::optional<PlanItemKey> TfrmPriradDenVyk::chosenItem() const
{
    const core::data::TableDataset &items = m_dm.fftPlanStroj;
    if (!items.isActive() || items.isEmpty())
        return std::nullopt;
    return PlanItemKey{items[u"EvidCisloStroje"_s].asString(), items[u"DruhUdrzby"_s].asString(),
                       items[u"PC"_s].value()};
}

void TfrmPriradDenVyk::reread()
{
    core::data::TableDataset &rows = m_dm.fftDenVykR;
    // The row is remembered by its number because a refresh may move the cursor: standing on
    // PorVyk 3, the dialog looks for 3 again afterwards. With no rows the variant stays invalid
    // and the search is skipped.
    const QVariant row = rows.isEmpty() ? QVariant() : rows[u"PorVyk"_s].value();
    rows.refresh();
    if (row.isValid())
        rows.locate(u"PorVyk"_s, {row});
    // The links are read last, when the rows already stand on the remembered row again.
    m_dm.fftNapojDenVyk.refresh();
}

void TfrmPriradDenVyk::linkRow()
{
    if (m_dm.fftDenVykR.isEmpty())
        return;
    // The result is ignored on purpose of the step below: reread runs after an error as well, so
    // the grids show what is really stored and not what was attempted.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_linking.link(ReportKey::of(m_dm.fftDenVykH), m_dm.fftDenVykR[u"PorVyk"_s].asInt(),
                       chosenItem());
    });
    reread();
}

void TfrmPriradDenVyk::unlinkRow()
{
    if (m_dm.fftDenVykR.isEmpty())
        return;
    // Same path as linking, and the plan item chosen on the right is passed here too, not just the
    // row. Without a current row there is no number to pass, hence the check above.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_linking.unlink(ReportKey::of(m_dm.fftDenVykH), m_dm.fftDenVykR[u"PorVyk"_s].asInt(),
                         chosenItem());
    });
    reread();
}

void TfrmPriradDenVyk::confirm()
{
    // There are three outcomes. An error leaves the dialog open so the user can try again or go
    // back; true closes it as accepted; false closes it as rejected.
    bool accepted = false;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            accepted = m_linking.confirm(ReportKey::of(m_dm.fftDenVykH));
        }))
        return;
    if (accepted)
        accept();
    else
        QDialog::reject();
}

} // namespace machines::toolshop::forms
