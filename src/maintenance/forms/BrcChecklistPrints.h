#pragma once

#include <QCoreApplication>
#include <QString>

#include <span>

namespace core::data {
class Dataset;
}
namespace core::modules {
class TDMdiag;
}
namespace reporting {
class Report;
class ReportingServices;
struct ReportLayout;
} // namespace reporting

namespace maintenance {

// The prints of the BRC checklists: a worker's checklist (Czech "rDotazBRC",
// Slovak "rDotazBRC_SK"), the list of the worker rows "rSeznam" and the
// blank checklists "rFreeBRC"/"rFreeBRC_SK" to fill by hand. Each question
// prints as the pair of boxes "ANO"/"NE": a true answer ticks "ANO", any
// other ticks "NE"; a blank checklist ticks neither. The layouts are built in
// code; users keep their own under the same keys.
class BrcChecklistPrints
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmDotazBRC)

public:
    // The page the installation uses: the Czech one (possibly in its
    // two-part form, or with the foam disinfectant) or the Slovak one.
    struct Variant
    {
        bool slovak = false;
        bool twoPart = false;
        bool foam = false;

        // The page of this database's installation.
        static Variant installed(const core::modules::TDMdiag &diag);
    };

    // A line of the checklist: a yes/no question (printed as the pair of
    // boxes), an option of part 5a (one box) or a value. A text is a
    // translation source of the form's context; none: not on that page.
    enum class Kind { YesNo, Option, Value };
    struct Line
    {
        const char *field;
        Kind kind;
        const char *czech;
        const char *twoPart;
        const char *slovak;
    };
    static std::span<const Line> lines();
    // The line's text on the variant's page (untranslated), null when the
    // page leaves it out.
    static const char *text(const Line &line, Variant variant);
    // The note the page shows under the line (untranslated), null for none.
    static const char *note(const Line &line, Variant variant);
    // How the page asks the line: the Slovak part 5a is a yes/no question.
    static Kind kind(const Line &line, Variant variant);

    static inline const QString checklistKey = QStringLiteral("rDotazBRC");
    static inline const QString slovakKey = QStringLiteral("rDotazBRC_SK");
    static inline const QString listKey = QStringLiteral("rSeznam");
    static inline const QString blankKey = QStringLiteral("rFreeBRC");
    static inline const QString blankSlovakKey = QStringLiteral("rFreeBRC_SK");
    // The command that prints a blank checklist of the installation's page.
    static inline const QString blankCommand = QStringLiteral("rFreeBRC");

    BrcChecklistPrints(reporting::ReportingServices &services, Variant variant);

    // The checklist the dataset (DotazBRC) stands on.
    void printChecklist(core::data::Dataset &checklist);
    // "Seznam údržeb BRC": the worker rows as the list shows them.
    void printList(core::data::Dataset &workerRows);
    // A checklist without answers.
    void printBlank();

    // The checklist's layout for a variant (the blank one is the same).
    static reporting::ReportLayout checklistLayout(const QString &key, Variant variant);

private:
    reporting::Report &checklistReport(const QString &key);

    reporting::ReportingServices &m_services;
    Variant m_variant;
};

} // namespace maintenance
