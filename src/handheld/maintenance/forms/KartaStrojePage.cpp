/*
 * Builds the machine card as a display-only page: text fields, flags, a note, a photo and two
 * grids for parts and documents. The constructor just creates, names and arranges the widgets; no
 * values are filled in and no models are set on the grids here.
 */
#include "handheld/maintenance/forms/KartaStrojePage.h"

#include "handheld/scanning/forms/PhotoView.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

// The grid selects one whole row at a time and opens no cell editor, whatever the model would
// allow.
QTableView *readOnlyGrid(const QString &name, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setObjectName(name);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

} // namespace

KartaStrojePage::KartaStrojePage(QWidget *parent)
    : QWidget(parent)
    , m_tool(new QCheckBox(tr("Nástroj"), this))
    , m_stop(new QCheckBox(tr("STOP"), this))
    , m_warning(new QCheckBox(tr("Výstraha"), this))
    , m_note(new QPlainTextEdit(this))
    , m_photo(new scanning::PhotoView(this))
    , m_parts(readOnlyGrid(u"GridDily"_s, this))
    , m_documents(readOnlyGrid(u"GridDokumenty"_s, this))
{
    setObjectName(u"TabKartaStroje"_s);
    // Names and labels are matched by position, and m_fields is filled in the same order, so a new
    // field needs its entry at the same place in both arrays. FieldCount must not exceed their
    // eight entries, or the loop reads past the end.
    const QString names[]{u"ksEvidCislo"_s,     u"ksNazev"_s,    u"ksJineEvidCislo"_s,
                          u"ksNaklStredisko"_s, u"ksBodOdstavky"_s, u"ksUmisteni"_s,
                          u"ksRiziko"_s,        u"ksStav"_s};
    const QString labels[]{tr("Evid.č."),   tr("Název"),     tr("Jiné evid.č."),
                           tr("Nákl.středisko"), tr("Bod odstávky"), tr("Umístění"),
                           tr("Riziko"),    tr("Stav")};
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    for (int i = 0; i < FieldCount; ++i) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(names[i]);
        edit->setReadOnly(true);
        m_fields << edit;
        form->addRow(labels[i], edit);
    }
    auto *flags = new QHBoxLayout;
    for (const auto &[box, name] : std::initializer_list<std::pair<QCheckBox *, QString>>{
             {m_tool, u"ksJeNastroj"_s}, {m_stop, u"ksStop"_s}, {m_warning, u"ksVystraha"_s}}) {
        box->setObjectName(name);
        // A check box has no read-only mode, so it is disabled instead; code can still set its
        // state.
        box->setEnabled(false);
        flags->addWidget(box);
    }
    form->addRow(flags);
    m_note->setObjectName(u"ksPoznamka"_s);
    m_note->setReadOnly(true);
    form->addRow(tr("Poznámka"), m_note);
    m_photo->setObjectName(u"ksFoto"_s);
    m_photo->setMinimumHeight(160);
    form->addRow(tr("Foto"), m_photo);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("DÍLY"), this));
    // Both grids have stretch 1, so they share equally the height left over by the form above.
    layout->addWidget(m_parts, 1);
    layout->addWidget(new QLabel(tr("DOKUMENTY"), this));
    layout->addWidget(m_documents, 1);
}

} // namespace handheld::maintenance
