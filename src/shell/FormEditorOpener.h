#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <array>

class QObject;

namespace core {
class Prompt;
class Texts;
} // namespace core
namespace core::db {
class Connection;
class Dialect;
} // namespace core::db

namespace shell {

// The form editor's four lists of a form's override rows (table `FormEditor`).
enum class FormEditorView { Labels, TabSheets, Buttons, Edits };

// What the editor shows when it opens.
struct FormEditorRequest
{
    QString formName; // the rows' `Form`
    int language = 1; // the rows' `Lang`
    QString caption;  // "Form Editor (<name> - <rows> components)"
};

// The form editor window, plugged in by its owner.
class FormEditorHost
{
public:
    virtual ~FormEditorHost() = default;
    virtual bool isShowing() const = 0;
    // Creates the editor when needed, filters its lists to the request (see
    // FormEditorOpener::condition) and shows it for the form.
    virtual void show(QObject *form, const FormEditorRequest &request) = 0;
};

// Opens the form editor for one form at a time.
class FormEditorOpener
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    FormEditorOpener(core::db::Connection &connection, core::Prompt &prompt,
                     const core::Texts &texts);

    // The SQL condition of a view over `FormEditor`, with two bound values:
    // the language and the form name.
    static QString condition(FormEditorView view, const core::db::Dialect &dialect);

    void setHost(FormEditorHost *host) { m_host = host; }

    // Opens the editor on the overrides of AForm stored under vName in the
    // active language. False, after a warning, while the editor shows another
    // form, and when there is no editor.
    bool SetFilterFormCaption(QObject *AForm, const QString &vName);

    QObject *EditedForm() const { return m_editedForm; }
    const QString &EditedFormName() const { return m_editedFormName; }
    // The rows of each view of the form last opened.
    const std::array<int, 4> &viewCounts() const { return m_viewCounts; }

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Texts &m_texts;
    FormEditorHost *m_host = nullptr;
    QPointer<QObject> m_editedForm;
    QString m_editedFormName;
    std::array<int, 4> m_viewCounts{};
};

} // namespace shell
