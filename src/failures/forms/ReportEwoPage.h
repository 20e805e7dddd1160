#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}

namespace failures {

// The page "EWO" of TfrmHlaseni below its creation: the analysis (TabSheet9,
// editable until it is completed) with the "when" picker (JvDBComboEdit8,
// the code list TfrmCisEwoKdy) and the tool picker of "where"
// (JvDBComboEdit6: the machine's attached tools, else the tool picker
// TfrmVyberNastroj), the users as "who" (JvDBLookupCombo1; not where the
// operators answer, whose password check is not here), the fault-category boxes of their installation
// (PanelSolvanenew), and the prints of the analysis (btnTiskEWO) and of the
// maintenance EWO sheet of the report (btnTiskEWO2).
class ReportEwoPage : public QWidget
{
    Q_OBJECT

public:
    struct Rows
    {
        core::data::TableDataset &analysis; // tblEWOhlas
        core::data::TableDataset &sheets;   // tblEWO
    };
    ReportEwoPage(core::AppContext &context, const core::ScreenRegistry &screens, Rows rows,
                  QWidget *parent);

    // A tool of the machine's attached ones: its number and name, or
    // nothing (the attached-tools list unless replaced).
    using AttachedToolChooser =
        std::function<std::optional<std::pair<QString, QString>>(const QString &machine)>;
    void setAttachedToolChooser(AttachedToolChooser choose)
    {
        m_chooseAttached = std::move(choose);
    }

    // After the page is shown or its analysis made: editable or not.
    void refreshState();

    void JvDBComboEdit8ButtonClick();
    void JvDBComboEdit6ButtonClick();
    void btnTiskEWOClick();
    void btnTiskEWO2Click();
    // JvDBLookupCombo1: "who" is the chosen user.
    void whoChosen(const QString &fullName);
    // cbELEK … cbSOFT: the box's word becomes the type, or none.
    void categoryClicked(const QString &word, bool ticked);

private:
    void print(core::data::TableDataset &rows);

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    Rows m_rows;
    QWidget *m_analysisPage;
    QPushButton *m_when = nullptr;
    QComboBox *m_who = nullptr;
    QWidget *m_categories = nullptr;
    std::vector<QCheckBox *> m_boxes;
    QPushButton *m_printAnalysis = nullptr;
    QPushButton *m_printSheet = nullptr;
    AttachedToolChooser m_chooseAttached;
};

} // namespace failures
