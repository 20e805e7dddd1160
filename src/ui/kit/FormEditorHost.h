#pragma once

#include "core/app/AppContext.h"
#include <QString>

class QObject;

namespace core::db {
class Dialect;
}

namespace ui::kit {

// The form editor's four lists of a form's override rows (table `FormEditor`).
enum class FormEditorView { Labels, TabSheets, Buttons, Edits };

// What the editor shows when it opens.
struct FormEditorRequest
{
    QString formName; // the rows' `Form`
    int language = 1; // the rows' `Lang`
    QString caption;  // "Editor formuláře (<name> - <rows> prvků)"
};

// The form editor window as the main window's opener sees it; the editor
// implements it, the main window plugs it in.
class FormEditorHost
{
public:
    virtual ~FormEditorHost() = default;
    virtual bool isShowing() const = 0;
    // Creates the editor when needed, filters its lists to the request (see
    // formEditorCondition) and shows it for the form.
    virtual void show(QObject *form, const FormEditorRequest &request) = 0;
};

// The main window's opening of the editor, as a designable screen reaches it
// (the application context's formEditor).
class FormEditorOpening
{
public:
    virtual ~FormEditorOpening() = default;
    // Opens the editor on the overrides of AForm stored under vName; false,
    // after a warning, while it shows another form.
    virtual bool SetFilterFormCaption(QObject *AForm, const QString &vName) = 0;
};

// The SQL condition of a view over `FormEditor`, with two bound values: the
// language and the form name.
QString formEditorCondition(FormEditorView view, const core::db::Dialect &dialect);

// The main window's opening of the form editor, as the context holds it;
// none without the main window.
inline FormEditorOpening *formEditorOf(const core::AppContext &context)
{
    return context.services.get<FormEditorOpening>();
}

} // namespace ui::kit
