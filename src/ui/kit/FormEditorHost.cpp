/*
 * Builds the WHERE text that splits a form's override rows among the editor's four lists. Labels
 * takes what the other three leave, while those three may overlap: a row with both Button and
 * DBEdit filled appears in two lists.
 */
#include "ui/kit/FormEditorHost.h"

#include "core/db/Dialect.h"

using namespace Qt::StringLiterals;

namespace ui::kit {

QString formEditorCondition(FormEditorView view, const core::db::Dialect &dialect)
{
    const auto filled = [&](const QString &field) -> QString {
        // Without COALESCE a NULL column would make the NOT in Labels unknown, and the row would
        // drop out of every list.
        return u"COALESCE("_s + dialect.identifier(field) + u", '') <> ''"_s;
    };
    const QString tabSheet =
        u"SUBSTR(COALESCE("_s + dialect.identifier(u"Name"_s) + u", ''), 1, 3) = 'Tab'"_s;
    QString own;
    switch (view) {
    case FormEditorView::Labels:
        own = u"NOT ("_s + tabSheet + u") AND NOT ("_s + filled(u"Button"_s) + u") AND NOT ("_s
            + filled(u"DBEdit"_s) + u')';
        break;
    case FormEditorView::TabSheets: own = tabSheet; break;
    case FormEditorView::Buttons: own = filled(u"Button"_s); break;
    case FormEditorView::Edits: own = filled(u"DBEdit"_s); break;
    }
    // Language is bound first, then the form name.
    return dialect.identifier(u"Lang"_s) + u" = ? AND "_s + dialect.identifier(u"Form"_s)
        + u" = ? AND "_s + own;
}

} // namespace ui::kit
