#include "machines/forms/TfrmUdrSprostojem.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/forms/WaitCursor.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

const QString failureFlag = u"JePoruchaLookUp"_s;

} // namespace

TfrmUdrSprostojem::TfrmUdrSprostojem(core::AppContext &context, const QString &machine,
                                     QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"TfrmUdrSprostojem"_s);
    setWindowTitle(tr("Zapsané údržby s prostojem"));
    resize(960, 480);
    core::data::DataModules &modules = ui::forms::dataModules(context);
    m_list = std::make_unique<core::data::TableDataset>(
        context.connection, *modules.context().tables(u"Udrzby"_s), u"tblUdrzby"_s);
    core::data::TableDataset &list = *m_list;
    // The machine's records in date order; only those with a downtime.
    list.setIndexName(u"byEvidCisloStroje"_s);
    list.setRange({machine}, {machine});
    list.events.onFilterRecord += [](const core::data::Dataset &record) {
        const core::data::Field &downtime = record[u"Prostoj"_s];
        return !downtime.isNull() && downtime.asFloat() != 0;
    };
    list.setFiltered(true);
    list.addCalculatedField(failureFlag, core::data::FieldType::Boolean);
    core::db::Connection &db = context.connection;
    list.events.onCalcFields += [&db](core::data::Dataset &record) {
        const QString type = record[u"TypProstoje"_s].asString();
        if (type.isEmpty())
            return;
        const QVariant flag =
            db.scalar(u"SELECT JePorucha FROM CisProstoj WHERE "_s
                          + core::schema::keyEquals(u"CisProstoj"_s, u"byDefault"_s),
                      {type});
        if (flag.isValid() && !flag.isNull())
            record[failureFlag] = flag.toBool();
    };
    list.open();

    auto *column = new QVBoxLayout(this);
    auto *navigator = new ui::forms::DatasetNavigator(list, context.prompt, this);
    using Button = ui::forms::DatasetNavigator::Button;
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                  Button::Edit, Button::Post, Button::Cancel, Button::Refresh});
    column->addWidget(navigator);
    m_grid = new ui::forms::DatasetGrid(list, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid2"_s);
    m_grid->setColumns({{u"Datum"_s, QT_TR_NOOP("Datum"), 12},
                        {u"DruhUdrzby"_s, QT_TR_NOOP("Druh údržby"), 20},
                        {u"ProfPC"_s, QT_TR_NOOP("PC"), 5},
                        {u"TypUdr"_s, QT_TR_NOOP("Typ údržby"), 12},
                        {u"Trvani"_s, QT_TR_NOOP("Trvání"), 8},
                        {u"Prostoj"_s, QT_TR_NOOP("Prostoj"), 8},
                        {u"DatZacatekP"_s, QT_TR_NOOP("Datum začátku prostoje"), 12},
                        {u"ZacatekP"_s, QT_TR_NOOP("Čas začátku prostoje"), 10},
                        {u"DatKonecP"_s, QT_TR_NOOP("Datum konce prostoje"), 12},
                        {u"KonecP"_s, QT_TR_NOOP("čas konce prostoje"), 10},
                        {u"TypProstoje"_s, QT_TR_NOOP("Typ prostoje"), 8}},
                       "machines::TfrmUdrSprostojem");
    m_grid->setReadOnlyFields(
        {u"Datum"_s, u"DruhUdrzby"_s, u"ProfPC"_s, u"TypUdr"_s, u"Trvani"_s, u"TypProstoje"_s});
    m_grid->setExOptions(m_grid->exOptions() | ui::forms::TSMDBGrid::eoDisableDelete
                         | ui::forms::TSMDBGrid::eoDisableInsert);
    m_grid->setTickable(true);
    const int downtime = list.field(u"Prostoj"_s).index();
    // A negative downtime is a mistake the user sees at once.
    m_grid->setCellStyle([&list, downtime](int row, int, int role) -> QVariant {
        if (role == Qt::BackgroundRole && list.valueAt(row, downtime).toDouble() < 0)
            return QColor(Qt::red);
        return {};
    });
    column->addWidget(m_grid, 1);
    m_note = new QPlainTextEdit(this);
    m_note->setObjectName(u"DBMemo1"_s);
    m_note->setReadOnly(true);
    m_note->setMaximumHeight(80);
    column->addWidget(m_note);
    const auto showNote = [this] {
        const core::data::TableDataset &records = *m_list;
        m_note->setPlainText(records.isActive() && !records.isEmpty()
                                 ? records[u"Poznamka"_s].asString()
                                 : QString());
    };
    connect(&list, &core::data::Dataset::currentChanged, this, showNote);
    showNote();

    auto *buttons = new QHBoxLayout;
    auto *fill = new QPushButton(tr("Zpětně naplnit datumy prostoje"), this);
    fill->setObjectName(u"LMDButton38"_s);
    auto *all = new QPushButton(tr("Označit vše"), this);
    all->setObjectName(u"lOznac"_s);
    auto *none = new QPushButton(tr("Odznačit vše"), this);
    none->setObjectName(u"lOdznac"_s);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    for (QPushButton *button : {fill, all, none, ok, back})
        button->setAutoDefault(false);
    buttons->addWidget(fill);
    buttons->addWidget(all);
    buttons->addWidget(none);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(back);
    column->addLayout(buttons);
    connect(fill, &QPushButton::clicked, this, &TfrmUdrSprostojem::LMDButton38Click);
    connect(all, &QPushButton::clicked, this, &TfrmUdrSprostojem::lOznacClick);
    connect(none, &QPushButton::clicked, this, &TfrmUdrSprostojem::lOdznacClick);
    connect(ok, &QPushButton::clicked, this, [this] {
        // A correction still being typed is stored before the caller reads the rows.
        if (core::data::runShowingErrors(&m_context.prompt, [this] { m_list->checkBrowseMode(); }))
            accept();
    });
    connect(back, &QPushButton::clicked, this, [this] {
        m_list->cancel();
        reject();
    });
}

TfrmUdrSprostojem::~TfrmUdrSprostojem()
{
    if (m_list && m_list->isActive())
        m_list->close();
}

bool TfrmUdrSprostojem::isEmpty() const
{
    return m_list->isEmpty();
}

void TfrmUdrSprostojem::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    core::data::runShowingErrors(&m_context.prompt, [this] { m_list->last(); });
}

void TfrmUdrSprostojem::LMDButton38Click()
{
    core::data::TableDataset &list = *m_list;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const core::services::WaitCursor wait;
        list.checkBrowseMode();
        const core::data::Bookmark back = list.bookmark();
        m_grid->setUpdatesEnabled(false);
        for (list.first(); !list.eof(); list.next()) {
            for (const QString &day : {u"DatZacatekP"_s, u"DatKonecP"_s}) {
                if (!list[day].isNull())
                    continue;
                list.edit();
                list[day] = list[u"Datum"_s].value();
                list.post();
            }
        }
        list.gotoBookmark(back);
        m_grid->setUpdatesEnabled(true);
    });
    m_grid->setUpdatesEnabled(true);
    m_context.prompt.message(tr("Hotovo"), core::Prompt::Icon::None);
}

void TfrmUdrSprostojem::lOznacClick()
{
    const core::services::WaitCursor wait;
    m_grid->SelectAllClick();
}

void TfrmUdrSprostojem::lOdznacClick()
{
    const core::services::WaitCursor wait;
    m_grid->UnSelectAllClick();
}

std::vector<std::pair<QString, quint32>> TfrmUdrSprostojem::chosen() const
{
    std::vector<std::pair<QString, quint32>> records;
    core::data::TableDataset &list = *m_list;
    const auto &ticked = m_grid->SelectedRows().bookmarks();
    if (ticked.empty())
        return records;
    const core::data::Bookmark back = list.bookmark();
    for (const core::data::Bookmark &row : ticked)
        if (list.gotoBookmark(row))
            records.emplace_back(list[u"DruhUdrzby"_s].asString(),
                                 quint32(list[u"ProfPC"_s].asLargeInt()));
    list.gotoBookmark(back);
    return records;
}

} // namespace machines
