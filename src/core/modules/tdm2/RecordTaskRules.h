#pragma once

#include "core/modules/tdm2/RecordGuards.h"

#include <QVariant>

namespace core::data {
class Dataset;
class Field;
} // namespace core::data
namespace core::modules {
class TDM;
class TDM2;
} // namespace core::modules
namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdm2 {

// The tasks of a maintenance record: none added or changed on a locked
// record; tasks taken over from the kind keep their name and format and stay,
// tasks added by hand can be renamed and deleted after the delete question.
class RecordTaskRules
{
public:
    RecordTaskRules(TDM2 &dm, tdm::LookupSources &lookUps);

private:
    // Whether the task code is in the kind's task list.
    bool isKindTask(const QVariant &kind, const QVariant &task);
    void nameOrFormatChanged(data::Field &field);
    void beforeDelete(data::Dataset &task);

    TDM2 &m_dm;
    TDM &m_main;
    RecordGuards m_guards;
};

} // namespace core::modules::tdm2
