#pragma once

#include "jobs/QuickWorkEntry.h"

#include <QDialog>

#include <initializer_list>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core

namespace jobs::forms {

// "Vyhledat": the window beside the job screen into which paper lines are
// typed. The job, the sub-assembly's order and its drawing move the job
// screen's cursors as they are left; " ZAPSAT" writes the line and keeps the
// fields for the next one. The work-report and material windows add their
// own fields and line.
class QuickEntryWindow : public QDialog
{
    Q_OBJECT

public:
    QuickEntryWindow(core::AppContext &context, const core::ScreenRegistry &screens,
                     QWidget *parent);

    QLineEdit *jobInput() const { return m_job; }
    QLineEdit *subAssemblyInput() const { return m_subAssembly; }
    QLineEdit *drawingInput() const { return m_drawing; }
    QPushButton *writeButton() const { return m_write; }
    // " ZAPSAT".
    void write();

protected:
    // Adds a captioned row of the window's own fields: one, or several side
    // by side (a label among them takes the room left).
    void addRow(const char *caption, QWidget *field);
    void addRow(const char *caption, std::initializer_list<QWidget *> fields);
    QuickWorkEntry::Place place() const;
    QuickWorkEntry &entry() { return m_entry; }
    core::AppContext &context() const { return m_context; }
    const core::ScreenRegistry &screens() const { return m_screens; }
    // The field left: the rule moved the cursors, else the field takes the
    // focus back.
    void onLeaving(QLineEdit *field, const std::function<bool()> &rule);
    virtual bool writeLine() = 0;
    static int wholeNumber(const QLineEdit *field);
    static double number(const QLineEdit *field);

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    QuickWorkEntry m_entry;
    QFormLayout *m_form = nullptr;
    QLineEdit *m_job = nullptr;
    QLineEdit *m_subAssembly = nullptr;
    QLineEdit *m_drawing = nullptr;
    QPushButton *m_write = nullptr;
};

} // namespace jobs::forms
