#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMzak;
}

namespace jobs {

// Paper work reports and material lists typed in line by line: each line
// names the job by its number and the sub-assembly by its order or drawing,
// moves the job screen's cursors there and is written through the jobs
// module, only into a job of a series the user may issue in.
class QuickWorkEntry
{
    Q_DECLARE_TR_FUNCTIONS(jobs::QuickWorkEntry)

public:
    // Where a line goes: the job and its sub-assembly by order or drawing.
    struct Place
    {
        int job = 0;
        int subAssembly = 0;
        QString drawing;
    };
    struct WorkReport
    {
        Place place;
        int operation = 0;
        QDate date;
        int worker = 0;
        double hours = 0;
    };
    struct Material
    {
        Place place;
        QString code;
        QString quality;
        QString size;
        double quantity = 0;
    };

    QuickWorkEntry(core::modules::TDMzak &dm, core::Prompt &prompt, int user);

    // The field exits: the cursors moved, or the message shown and nothing.
    bool goToJob(int job);
    // The sub-assembly of that order of the current job: its drawing.
    std::optional<QString> goToSubAssembly(int order);
    // The sub-assembly of that drawing of the current job: its order.
    std::optional<int> goToDrawing(const QString &drawing);
    // The operation of that order of the current sub-assembly: its name.
    std::optional<QString> goToOperation(int order);
    bool materialExists(const QString &code);

    // " ZAPSAT": true when the line was written.
    bool writeReport(const WorkReport &line);
    bool writeMaterial(Material line);

private:
    bool mayIssue();
    bool reportExists(const WorkReport &line) const;
    bool materialRowExists(const Material &line) const;

    core::modules::TDMzak &m_dm;
    core::Prompt &m_prompt;
    int m_user;
};

} // namespace jobs
