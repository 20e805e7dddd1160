/*
 * Reads and changes one form's captions by walking a block of rows with the dataset's own cursor.
 * first() goes to the start of the block and onForm() tells whether the cursor is still inside it.
 * The walk relies on the rows of a language and form lying next to each other in the index, and
 * both read() and rename() leave the cursor moved.
 */
#include "maintenance/repairtypes/LevelCaptions.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace maintenance::repairtypes {

LevelCaptions::LevelCaptions(core::data::Dataset &captions, int language)
    : m_captions(captions)
    , m_language(language)
{
}

QString LevelCaptions::formName()
{
    return u"frmTypyOprav"_s;
}

bool LevelCaptions::first()
{
    if (!m_captions.isActive())
        m_captions.open();
    return m_captions.findKey({m_language, formName()}) && onForm();
}

bool LevelCaptions::onForm() const
{
    return !m_captions.eof() && m_captions[u"Lang"_s].asInt() == m_language
        && m_captions[u"Form"_s].asString().compare(formName(), Qt::CaseInsensitive) == 0;
}

QMap<QString, QString> LevelCaptions::read()
{
    QMap<QString, QString> captions;
    if (!first())
        return captions;
    // If a name occurs twice, the later row's caption replaces the earlier one.
    for (; onForm(); m_captions.next())
        captions.insert(m_captions[u"Name"_s].asString(), m_captions[u"Caption"_s].asString());
    return captions;
}

bool LevelCaptions::rename(int level, const QString &caption,
                           const std::array<QString, labels> &currentCaptions)
{
    // Refused before the rows are created, so a bad level or an empty caption leaves the table
    // untouched.
    if (caption.isEmpty() || level < 1 || level > labels)
        return false;
    if (!first()) {
        for (int index = 1; index <= labels; ++index) {
            m_captions.append();
            m_captions[u"Lang"_s] = QVariant(m_language);
            m_captions[u"Index"_s] = QVariant(index);
            m_captions[u"Form"_s] = formName();
            m_captions[u"Name"_s] = labelName(index);
            // Labels count from 1 and the array from 0: Label1 takes currentCaptions[0], Label6
            // takes currentCaptions[5].
            m_captions[u"Caption"_s] = currentCaptions[size_t(index - 1)];
            m_captions.post();
        }
        // Appending leaves the cursor away from the start of the block, and the search below only
        // goes forward, so it has to return to the first row.
        first();
    }
    for (; onForm(); m_captions.next())
        if (m_captions[u"Name"_s].asString().compare(labelName(level), Qt::CaseInsensitive) == 0) {
            m_captions.edit();
            m_captions[u"Caption"_s] = caption;
            m_captions.post();
            return true;
        }
    return false;
}

} // namespace maintenance::repairtypes
