#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace stock {

// "Najít" in the lines of the document being entered: a value of one of the
// fields that begins with the text typed (case aside), from the first line,
// then on from the line found, until the user stops or nothing more is found.
// A document's lines are few, so they are walked.
class LineFind
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmVydejka)

public:
    LineFind(core::data::Dataset &lines, QStringList fields, core::Prompt &prompt);

    void run();
    // The row found after `after` (-1: from the first); -1 when none.
    int find(const QString &text, int after);

private:
    core::data::Dataset &m_lines;
    QStringList m_fields;
    core::Prompt &m_prompt;
};

} // namespace stock
