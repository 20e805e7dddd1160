#include "maintenance/kinds/KindDescription.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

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
    const qsizetype bytes = size(kind);
    if (bytes > printLimit)
        prompt.warning(QCoreApplication::translate(
                           "TfrmStupneUdrzby",
                           "POZOR, aktuální velikost popisu údržby [%1] = %2 B je větší než "
                           "max.akceptovatelná (100.000 B) pro tisk!")
                           .arg(kind[u"Nazev"_s].asString())
                           .arg(bytes));
}

qsizetype KindDescription::size(const core::data::Dataset &kind)
{
    return kind[u"Popis"_s].asString().toUtf8().size();
}

} // namespace maintenance::kinds
