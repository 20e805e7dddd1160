#pragma once

#include <QCoreApplication>

namespace core::modules {
class TDM;
}

namespace reporting {

class Report;
struct ReportLayout;
struct PrintState;
class TemplatePickerUi;

// Users' stored layouts in table Template: the choice before each print, the
// load step, the completion of a saved row, the designer's rights gate and the
// reset to the built-in layout.
class TemplateStore
{
    Q_DECLARE_TR_FUNCTIONS(reporting::TemplateStore)

public:
    TemplateStore(core::modules::TDM &dm, PrintState &state, TemplatePickerUi &picker);

    // Chooses the stored layout for the key into AktTemplate: none stored
    // leaves the key, one is taken as it is, two or more open the picker
    // (anything but OK leaves the key).
    void VyberTemplate(const QString &vTemplate);
    // The load step every print and designer runs: choose, then load the row
    // named AktTemplate into the report. Without such a row (or with one that
    // holds no layout, or an older program's) the report keeps the layout it
    // has; a damaged layout of ours throws DatasetError with its name, so
    // nothing prints in a layout not chosen.
    bool loadTemplate(Report &report);
    // Loads the layout stored under the report's key with the name, without
    // asking; false (the report keeps its layout) when there is none, a
    // DatasetError when the row cannot be read.
    bool loadNamed(Report &report, const QString &name);
    // Completes the current row of DM.Template after a save: a new row under
    // the key gets "Default", under another name the description asked for.
    void SaveTemplate(const QString &vTemplate);
    // The designer's save: the layout goes into the row of the name (a new
    // row when there is none), then SaveTemplate completes it.
    void saveLayout(const QString &key, const QString &name, const ReportLayout &layout);

    // The right to edit layouts; without it "Nemáte právo!" and false.
    bool checkEditRight();
    // "Nastavit zpět původní šablonu": after the question deletes the row
    // named by the key (only that one) and tells that the change shows at the
    // next start. The report in memory keeps its layout.
    void resetTemplate(const QString &key, const QString &question);
    void resetTemplate(const QString &key)
    {
        resetTemplate(key, tr("Chcete opravdu nastavit zpět původní šablonu?"));
    }

    // The same without the word about the next start; true when the report
    // keeps other stored layouts (the caller then opens the designer on the
    // report's own layout).
    bool resetOwnTemplate(const QString &key);

private:
    bool locateLayout(const QString &key, const QString &name);
    // After the question the row named by the key goes; false when the user
    // said no or the removal failed.
    bool removeOwnLayout(const QString &key, const QString &question);

    core::modules::TDM &m_dm;
    PrintState &m_state;
    TemplatePickerUi &m_picker;
};

} // namespace reporting
