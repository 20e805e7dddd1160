#pragma once

#include <QString>

#include <functional>

namespace core::data {
class Dataset;
}

namespace ui::kit {

// "Find text" over a text field of a register's rows (a description): each
// search goes on after the row of the last hit, the first from the first row;
// one hit per row at most. The dataset moves to the row found; the hit's place
// in the text is kept for the editor to select.
class DescriptionFind
{
public:
    enum class Result {
        Found,
        Finished,       // the end after earlier hits: "Vyhledávání ukončeno."
        FinishedAtLast, // the last hit was in the last row: nothing to say
        NotFound,       // no hit at all: "Nenalezeno!"
    };
    // The text a stored value shows (rich text is stored as markup).
    using ShownText = std::function<QString(const QString &stored)>;

    explicit DescriptionFind(QString field, ShownText shown = {});

    Result findNext(core::data::Dataset &rows, const QString &text, bool matchCase);
    // The next search starts from the first row again.
    void restart() { m_continuing = false; }

    qsizetype position() const { return m_position; }
    qsizetype length() const { return m_length; }

private:
    QString m_field;
    ShownText m_shown;
    bool m_continuing = false;
    qsizetype m_position = -1;
    qsizetype m_length = 0;
};

} // namespace ui::kit
