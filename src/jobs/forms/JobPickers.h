#pragma once

#include <QObject>
#include <QString>

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace core::modules {
class TDMzak;
}
namespace ui::forms {
class DatasetGrid;
}

namespace jobs::forms {

// The job register's pickers of the analysis types, the sub-assembly's
// partner and analysis type, the operation's type and the work report's
// worker: each opens its code list or register on the current value (its
// first row without one) and takes the chosen row on OK; Cancel, or a screen
// not registered, changes nothing. A header value and an operation's or
// report's cell stay in edit; a sub-assembly's row is saved.
class JobPickers : public QObject
{
    Q_OBJECT

public:
    JobPickers(core::AppContext &context, const core::ScreenRegistry &screens, QObject *parent);

    // The cells' "…" of the three grids.
    void attach(ui::forms::DatasetGrid &rows, ui::forms::DatasetGrid &operations,
                ui::forms::DatasetGrid &reports);

    // "Hlášení": the report register as a picker on the job's report (or,
    // without one, under the user's input filter of the reports); the chosen
    // report's number, machine and cost centre go into the header.
    void pickReport();
    // "Rozb.typ1" (1) or "Rozb.typ2" (2) of the header.
    void pickJobAnalysisType(int which);
    void pickPartner();
    void pickRowAnalysisType();
    void pickOperationType();
    // The workers of the operation's type; one allowed worker goes into a
    // report without one at once.
    void pickWorker();

private:
    core::modules::TDMzak &dm() const;
    // Positions list on the value (the first row without it) and opens the
    // screen; true on OK with a row chosen.
    bool choose(const QString &formName, core::data::Dataset &list, const QString &key,
                const QVariant &current, const QString &argument = {});

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
};

} // namespace jobs::forms
