#pragma once

#include "core/data/FilterExpression.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace people {

// The filter of the shared worker list (TDM.fftPracovnici). Every text goes
// through the user's worker visibility filter (onFilterRec, the record
// filter of the workers), and a user filter always keeps inactive workers
// out: "(" + filter + ") AND (JeNeaktivni=False)". The user's text must be a
// whole filter on its own, so that nothing typed reaches past its
// parentheses to the inactive condition.
class WorkerFilter
{
    Q_DECLARE_TR_FUNCTIONS(people::WorkerFilter)

public:
    static inline const QString activeOnly = QStringLiteral("JeNeaktivni=False");

    WorkerFilter(core::data::Dataset &workers, std::function<void(const QString &)> onFilterRec,
                 core::data::FilterCompiler compiler, core::Prompt &prompt);

    // Active workers only, options cleared, filtering on.
    void showActive();
    // Every worker the user may see, inactive ones too.
    void showAll();
    // The user's filter joined to the active-only condition; a text that is no
    // filter on its own is shown and the list keeps its filter (false).
    bool showUser(const QString &filter, core::data::FilterOptions options);
    static QString joined(const QString &filter);

private:
    void set(const QString &text, core::data::FilterOptions options);

    core::data::Dataset &m_workers;
    std::function<void(const QString &)> m_onFilterRec;
    core::data::FilterCompiler m_compiler;
    core::Prompt &m_prompt;
};

} // namespace people
