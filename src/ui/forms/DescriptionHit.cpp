#include "ui/forms/DescriptionHit.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "ui/forms/FindTextDialog.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextEdit>

namespace ui::forms {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("ui::forms::FindTextDialog", source);
}

} // namespace

bool showDescriptionHit(ui::kit::DescriptionFind &find, ui::kit::DescriptionFind::Result result,
                        core::data::Dataset &rows, QTextEdit &editor, FindTextDialog &dialog,
                        core::Prompt &prompt)
{
    using Result = ui::kit::DescriptionFind::Result;
    switch (result) {
    case Result::Found: {
        QTextCursor hit(editor.document());
        hit.setPosition(int(find.position()));
        hit.setPosition(int(find.position() + find.length()), QTextCursor::KeepAnchor);
        editor.setTextCursor(hit);
        editor.setFocus();
        if (rows.recNo() == rows.recordCount() - 1) {
            find.restart();
            dialog.close();
        }
        return true;
    }
    case Result::Finished:
        dialog.close();
        prompt.message(text("Vyhledávání ukončeno."));
        break;
    case Result::FinishedAtLast: dialog.close(); break;
    case Result::NotFound:
        dialog.close();
        prompt.error(text("Nenalezeno!"));
        break;
    }
    return false;
}

} // namespace ui::forms
