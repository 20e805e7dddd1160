/*
 * Derives the short description from a kind's long one, measures the long one against the print
 * limit, and runs two conversions over all kinds. popis40(), richText() and size() work on a
 * single text or row, and the other methods build on them. The batch runs settle a pending edit,
 * remember the place, walk the cursor from the first row, cancel an edit left open by an error and
 * go back.
 */
#include "maintenance/kinds/KindDescription.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/text/StoredText.h"

#include <QCoreApplication>
#include <QFont>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

// Counts UTF-16 units, and a text that begins with a line break gives an empty result. "Oil
// change\nFilter" gives "Oil change".
QString KindDescription::popis40(const QString &plainText)
{
    // A rich-text editor's plain text ends paragraphs with the paragraph separator.
    qsizetype end = 0;
    while (end < plainText.size() && plainText[end] != u'\n' && plainText[end] != u'\r'
           && plainText[end] != QChar::ParagraphSeparator && plainText[end] != QChar::LineSeparator)
        ++end;
    return plainText.left(std::min<qsizetype>(end, 40));
}

void KindDescription::afterEditing(core::data::Dataset &kind, const QString &plainText,
                                   core::Prompt &prompt)
{
    if (kind.isEditing() && kind[u"Popis40"_s].asString().isEmpty())
        kind[u"Popis40"_s] = popis40(plainText);
    // Measured on Popis as the dataset holds it, not on plainText, and also when the kind is not
    // in edit. Exactly 100000 bytes still passes without a warning.
    const qsizetype bytes = size(kind);
    if (bytes > printLimit)
        prompt.warning(QCoreApplication::translate(
                           "TfrmStupneUdrzby",
                           "POZOR, aktuální velikost popisu údržby [%1] = %2 B je větší než "
                           "max.akceptovatelná (100.000 B) pro tisk!")
                           .arg(kind[u"Nazev"_s].asString())
                           .arg(bytes));
}

QString KindDescription::richText(const QString &stored)
{
    // An empty description stays empty; toHtml() would turn even an empty document into a page of
    // markup.
    if (stored.isEmpty())
        return stored;
    QTextDocument document;
    if (Qt::mightBeRichText(stored))
        document.setHtml(stored);
    else
        document.setPlainText(stored);
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    QTextCharFormat arial;
    arial.setFontFamilies({u"Arial"_s});
    // Merging changes just the font family, so bold, colour and other character formats survive.
    all.mergeCharFormat(arial);
    return document.toHtml();
}

void KindDescription::reformatAsRichText(core::data::Dataset &kinds, core::Prompt &prompt)
{
    // The bookmark is taken after this call, since a pending edit has to be settled before the
    // cursor moves. If that fails, the run does not start.
    if (!core::data::runShowingErrors(&prompt, [&] { kinds.checkBrowseMode(); }))
        return;
    const core::data::Bookmark here = kinds.bookmark();
    core::data::runShowingErrors(&prompt, [&] {
        for (kinds.first(); !kinds.eof(); kinds.next()) {
            bool changed = false;
            for (const QString &field : {u"Popis"_s, u"PopisPriprava"_s}) {
                const QString stored = kinds[field].asString();
                const QString rich = richText(stored);
                if (rich == stored)
                    continue;
                // Edit begins at the first text that really changes, and the second text shares
                // it, so a row is posted at most once and rows already in this form are left
                // untouched.
                if (!kinds.isEditing())
                    kinds.edit();
                kinds[field] = rich;
                changed = true;
            }
            if (changed)
                kinds.post();
        }
    });
    // An error ends the loop with its row still in edit. That edit is dropped before the cursor
    // moves back; rows posted earlier keep their new text.
    if (kinds.isEditing())
        kinds.cancel();
    kinds.gotoBookmark(here);
    prompt.message(QCoreApplication::translate("TfrmStupneUdrzby", "Hotovo."));
}

qsizetype KindDescription::size(const core::data::Dataset &kind)
{
    // Counts UTF-8 bytes of the stored text, markup included, so a letter such as "ř" counts as 2.
    return kind[u"Popis"_s].asString().toUtf8().size();
}

void KindDescription::refillPopis40(core::data::Dataset &kinds, const PlainText &plainText,
                                    core::Prompt &prompt)
{
    if (!core::data::runShowingErrors(&prompt, [&] { kinds.checkBrowseMode(); }))
        return;
    const core::data::Bookmark here = kinds.bookmark();
    core::data::runShowingErrors(&prompt, [&] {
        for (kinds.first(); !kinds.eof(); kinds.next()) {
            // Rows are edited and posted without comparing old and new, so the kind's rules run
            // for each row reached.
            kinds.edit();
            kinds[u"Popis40"_s] = popis40(core::text::plainTextOf(kinds[u"Popis"_s].asString()));
            kinds.post();
        }
    });
    if (kinds.isEditing())
        kinds.cancel();
    kinds.gotoBookmark(here);
    prompt.message(QCoreApplication::translate("TfrmStupneUdrzby", "Hotovo!"));
}

QString KindDescription::currentSize(const core::data::Dataset &kind)
{
    return QCoreApplication::translate("TfrmStupneUdrzby",
                                       "Aktuální velikost popisu údržby [%1] = %2 B")
        .arg(kind[u"Nazev"_s].asString())
        .arg(size(kind));
}

QString KindDescription::largestSize(core::data::Dataset &kinds)
{
    const core::data::Bookmark here = kinds.bookmark();
    QString largest;
    // Starting below zero lets a first kind with an empty description (0 bytes) still supply its
    // name. With no kinds at all the name stays empty and the size is shown as 0.
    qsizetype bytes = -1;
    for (kinds.first(); !kinds.eof(); kinds.next()) {
        if (const qsizetype own = size(kinds); own > bytes) {
            bytes = own;
            largest = kinds[u"Nazev"_s].asString();
        }
    }
    kinds.gotoBookmark(here);
    return QCoreApplication::translate("TfrmStupneUdrzby",
                                       "Maximální velikost popisu údržby [%1] = %2 B")
        .arg(largest)
        .arg(std::max<qsizetype>(bytes, 0));
}

} // namespace maintenance::kinds
