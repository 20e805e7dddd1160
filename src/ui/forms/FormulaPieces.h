#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QWidget;

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace ui::forms {

class FieldEditor;

// The editors the numbering-formula dialogs of the series (orders, jobs,
// machine groups) share: the field editors and drop-down lists bound to the
// series row, named after their fields, and the values the lists offer.
class FormulaPieces
{
    Q_DECLARE_TR_FUNCTIONS(ui::forms::FormulaPieces)

public:
    FormulaPieces(core::data::Dataset &series, core::Prompt &prompt, QWidget *owner);

    // An editor of the field, named after it.
    FieldEditor *editor(const QString &field, QWidget *parent) const;
    // A drop-down list of the values, named "cb" + the field.
    QComboBox *choice(const QString &field, const QStringList &values) const;

    // "zahrnout do vzorce?": the text, date and counter switches.
    QGroupBox *included(const QString &counterSwitch) const;
    // "pořadí ve vzorci": the positions of the text, the date and the counter.
    QGroupBox *order(const QString &counterPosition) const;
    // "proměnné": the text, the date pattern, "číslovat od", the rows the
    // caller adds, then the two separators.
    QGroupBox *variables(const QString &counterStart,
                         const std::function<void(QFormLayout &, QWidget *)> &more = {}) const;

    // The positions "1" to "3" of a part.
    static const QStringList &positions();
    // The date patterns (R year, M month, D day digits).
    static const QStringList &datePatterns();
    // The separators offered between positions 1 and 2, and 2 and 3.
    static const QStringList &firstSeparators();
    static const QStringList &secondSeparators();

private:
    core::data::Dataset &m_series;
    core::Prompt &m_prompt;
    QWidget *m_owner;
};

} // namespace ui::forms
