/*
 * Sets up the task cursor as a detail of the maintenance record and guards it through dataset
 * events. After construction nothing here is called directly: inserts, edits, deletes and field
 * changes reach the handlers, which ask the shared guards about the lock and the kind's task list
 * about the task's origin. The handlers keep references to this object and to the lookup sources,
 * so both must outlive the cursor's events.
 */
#include "core/modules/tdm2/RecordTaskRules.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm/LookupSources.h"

#include <QCoreApplication>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

RecordTaskRules::RecordTaskRules(TDM2 &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
    , m_guards(m_main, dm.context().prompt)
{
    data::TableDataset &tasks = dm.fftUkonyUdrzby;
    tasks.setIndexFieldNames(u"IDstroje;IDprof;ProfPC"_s);
    tasks.setMaster(&m_main.fftUdrzbyAll, u"EvidCisloStroje;DruhUdrzby;ProfPC"_s);
    dm.fftUkonyUdrzbyAll.setIndexName(u"byDefault"_s);
    dm.tblCisUkony.setIndexName(u"byDefault"_s);
    dm.tblCisUkony.setMaster(&tasks, u"KodUkon"_s);
    dm.tblCisUkony.setReadOnly(true);

    tasks.addCalculatedField(u"FotoCalc"_s, data::FieldType::String, 10);
    tasks.addCalculatedField(u"PlanMinCalc"_s, data::FieldType::Float);
    tasks.events.onCalcFields += [&lookUps](Dataset &task) {
        const QVariantList code{task[u"KodUkon"_s].value()};
        const QByteArray picture =
            lookUps.value(u"CisUkony"_s, u"byDefault"_s, code, u"Foto"_s).toByteArray();
        // The list shows a marker instead of the picture, and stays blank when the task code has
        // none.
        task[u"FotoCalc"_s] = picture.isEmpty() ? QString() : u"(GRAPHIC)"_s;
        const double planned =
            lookUps.value(u"CisUkony"_s, u"byDefault"_s, code, u"PlanMin"_s).toDouble();
        // A missing, zero or negative plan is shown as empty, not as 0.
        if (planned > 0)
            task[u"PlanMinCalc"_s] = planned;
        else
            task[u"PlanMinCalc"_s].clear();
    };
    tasks.events.beforeInsert += [this](Dataset &) { m_guards.checkRecordLock(); };
    tasks.events.onNewRecord += [this](Dataset &task) {
        task[u"Datum"_s] = m_main.fftUdrzbyAll[u"Datum"_s].asDateTime().date();
    };
    tasks.events.beforeEdit += [this](Dataset &) { m_guards.checkRecordLock(); };
    tasks.events.beforeDelete += [this](Dataset &task) { beforeDelete(task); };
    for (const QString &name : {u"NazevUkon"_s, u"Format"_s})
        tasks[name].onChange += [this](Field &field) { nameOrFormatChanged(field); };
}

bool RecordTaskRules::isKindTask(const QVariant &kind, const QVariant &task)
{
    data::TableDataset &kindTasks = m_dm.tblUkonyDrUdrAll;
    // The kind's task list is a dataset of the data module, so it is left open or closed as it was
    // found.
    const bool wasOpen = kindTasks.isActive();
    if (!wasOpen)
        kindTasks.open();
    const bool found = kindTasks.findKey({kind, task});
    if (!wasOpen)
        kindTasks.close();
    return found;
}

void RecordTaskRules::nameOrFormatChanged(Field &field)
{
    Dataset &task = field.dataset();
    // The stored code and kind decide, not the values being typed, so changing the code in the
    // same edit does not free the name. A row still being inserted passes, which lets its name and
    // format be filled in.
    const QVariant code = task[u"KodUkon"_s].oldValue();
    if (task.state() != Dataset::State::Edit || code.isNull())
        return;
    if (isKindTask(task[u"IDprof"_s].oldValue(), code))
        RecordGuards::refuseAndCancel(m_dm.context().prompt, task,
                                      TDM2::tr("Tento úkon nelze měnit!"));
}

void RecordTaskRules::beforeDelete(Dataset &task)
{
    // The lock and the task's origin are checked before the question, which is meant for a task
    // that may really go.
    m_guards.checkRecordLock();
    if (isKindTask(task[u"IDprof"_s].value(), task[u"KodUkon"_s].value()))
        data::refuse(m_dm.context().prompt, TDM2::tr("Tento úkon nelze vymazat!"));
    data::requireDeleteYes(m_dm.context().prompt,
                           QCoreApplication::translate(
                               "TfrmMain", "Opravdu chcete smazat vybranou větu souboru  ?"));
}

} // namespace core::modules::tdm2
