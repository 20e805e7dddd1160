#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace failures::entry {

// The marker colours of the report's edits, by field: a required field, a
// required field found empty at the save (light red) or the plain colour.
// The screen paints what this holds; the rules only set marks.
class ReportEntryMarks
{
public:
    enum class Mark { Plain, Required, Missing };

    // The fields a type may require and a failed save may have marked.
    static const QStringList &typeFields();

    Mark mark(const QString &field) const { return m_marks.value(field, Mark::Plain); }
    void set(const QString &field, Mark mark);
    // Restores a light-red field only (typing or choosing a value).
    void clearMissing(const QString &field, Mark to);
    // Every field of typeFields() back to the plain colour.
    void resetTypeFields();

    // The field whose mark changed; the screen repaints its edit.
    std::function<void(const QString &field, Mark mark)> changed;

private:
    QHash<QString, Mark> m_marks;
};

} // namespace failures::entry
