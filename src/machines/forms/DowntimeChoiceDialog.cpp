/*
 * Shows maintenance records in a tickable grid and gives back the ticked ones. The constructor
 * copies each record into an in-memory dataset, together with its index in the record vector, and
 * the grid displays that dataset. The original records stay in the vector untouched. After the
 * dialog is accepted, chosen() turns the ticked indexes back into records, so the caller reads it
 * while the dialog still exists.
 */
#include "machines/forms/DowntimeChoiceDialog.h"

#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "ui/forms/DatasetGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <set>

using namespace Qt::StringLiterals;

namespace machines {

DowntimeChoiceDialog::DowntimeChoiceDialog(
    std::vector<mtbf::DowntimeFromMaintenance::Record> records, core::Prompt &prompt,
    QWidget *owner)
    : QDialog(owner)
    , m_records(std::move(records))
    , m_list(std::make_unique<core::data::MemDataset>(u"tblUdrzby"_s))
{
    setObjectName(u"TfrmUdrSprostojem"_s);
    setWindowTitle(tr("Zapsané údržby s prostojem"));
    resize(760, 420);
    using core::data::FieldType;
    core::data::MemDataset &list = *m_list;
    // Poradi holds the record's index in m_records and is the link from a ticked row back to its
    // record. It has no column in the grid, so the user does not see it.
    list.declareField(u"Poradi"_s, FieldType::Integer);
    list.declareField(u"Datum"_s, FieldType::DateTime);
    list.declareField(u"DruhUdrzby"_s, FieldType::String, 25);
    list.declareField(u"ProfPC"_s, FieldType::Integer);
    list.declareField(u"DatZacatekP"_s, FieldType::Date);
    list.declareField(u"ZacatekP"_s, FieldType::Time);
    list.declareField(u"DatKonecP"_s, FieldType::Date);
    list.declareField(u"KonecP"_s, FieldType::Time);
    list.declareField(u"Prostoj"_s, FieldType::Float);
    list.declareField(u"TypProstoje"_s, FieldType::String, 5);
    list.open();
    for (size_t i = 0; i < m_records.size(); ++i) {
        const auto &r = m_records[i];
        list.append();
        // The first record gets 0, matching the vector's own indexing; m_records must therefore
        // not be reordered or shortened after this loop.
        list[u"Poradi"_s] = int(i);
        list[u"Datum"_s] = r.date;
        list[u"DruhUdrzby"_s] = r.kind;
        list[u"ProfPC"_s] = int(r.step);
        // Day and time of the downtime's start and end are kept in separate fields, so only the
        // date part of the day is taken here.
        list[u"DatZacatekP"_s] = r.startDay.date();
        list[u"ZacatekP"_s] = r.start;
        list[u"DatKonecP"_s] = r.endDay.date();
        list[u"KonecP"_s] = r.end;
        list[u"Prostoj"_s] = r.hours;
        list[u"TypProstoje"_s] = r.type;
        list.post();
    }
    // Appending left the cursor on the last row; the list should open at its start.
    list.first();
    // Read-only comes after the filling, since the loop above still has to append and post.
    list.setReadOnly(true);

    auto *column = new QVBoxLayout(this);
    m_grid = new ui::forms::DatasetGrid(list, prompt, this);
    m_grid->setObjectName(u"SMDBGrid2"_s);
    // QT_TR_NOOP only marks the titles for translation. They are translated with the context name
    // passed last, which has to match this class for the texts to be found.
    m_grid->setColumns({{u"Datum"_s, QT_TR_NOOP("Datum"), 12},
                        {u"DruhUdrzby"_s, QT_TR_NOOP("Druh údržby"), 20},
                        {u"ProfPC"_s, QT_TR_NOOP("PC"), 5},
                        {u"DatZacatekP"_s, QT_TR_NOOP("Začátek prostoje"), 10},
                        {u"ZacatekP"_s, QT_TR_NOOP("Od"), 8},
                        {u"DatKonecP"_s, QT_TR_NOOP("Konec prostoje"), 10},
                        {u"KonecP"_s, QT_TR_NOOP("Do"), 8},
                        {u"Prostoj"_s, QT_TR_NOOP("Prostoj(hod)"), 8},
                        {u"TypProstoje"_s, QT_TR_NOOP("Typ prostoje"), 8}},
                       "machines::DowntimeChoiceDialog");
    // Without ticking, tickedValues() would have nothing to return and the two buttons for marking
    // rows no purpose.
    m_grid->setTickable(true);
    column->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    auto *all = new QPushButton(tr("Označit vše"), this);
    all->setObjectName(u"btnOznacitVse"_s);
    auto *none = new QPushButton(tr("Odznačit vše"), this);
    none->setObjectName(u"btnOdznacitVse"_s);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    auto *back = new QPushButton(tr("Zpět"), this);
    back->setObjectName(u"btnZpet"_s);
    buttons->addWidget(all);
    buttons->addWidget(none);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(back);
    column->addLayout(buttons);
    connect(all, &QPushButton::clicked, m_grid, &ui::forms::DatasetGrid::SelectAllClick);
    connect(none, &QPushButton::clicked, m_grid, &ui::forms::DatasetGrid::UnSelectAllClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the header only declares MemDataset, and the unique_ptr needs the complete
// type to delete it.
DowntimeChoiceDialog::~DowntimeChoiceDialog() = default;

std::vector<mtbf::DowntimeFromMaintenance::Record> DowntimeChoiceDialog::chosen() const
{
    // The set sorts the indexes as numbers and drops duplicates, so the order of ticking does not
    // matter. Ticking rows 10, 2 and 5 gives 2, 5, 10; as texts, "10" would come first.
    std::set<int> ticked;
    for (const QString &index : m_grid->tickedValues(u"Poradi"_s))
        ticked.insert(index.toInt());
    std::vector<mtbf::DowntimeFromMaintenance::Record> records;
    // Ascending indexes give back the order in which the records were passed in, so the result is
    // in date order if the constructor's records were. The records are copied, and the method can
    // be called again.
    for (int index : ticked)
        records.push_back(m_records[size_t(index)]);
    return records;
}

} // namespace machines
