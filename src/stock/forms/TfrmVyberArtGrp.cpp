/*
 * Asks for a material group code, typed in or picked from TfrmCisSkupMat. Both ways end in the
 * same accept, which closes the dialog after a lookup has found the code; the opener then reads it
 * with group().
 */
#include "stock/forms/TfrmVyberArtGrp.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "stock/catalogue/MaterialGroups.h"
#include "stock/forms/TfrmCisSkupMat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

TfrmVyberArtGrp::TfrmVyberArtGrp(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
{
    setObjectName(u"TfrmVyberArtGrp"_s);
    setWindowTitle(tr("Výběr skupiny materiálu"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(tr("Skupina materiálu"), this));
    auto *row = new QHBoxLayout;
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(u"edSkupina"_s);
    m_edit->setMaxLength(9);
    row->addWidget(m_edit, 1);
    auto *pick = new QToolButton(this);
    pick->setObjectName(u"btnSkupina"_s);
    pick->setText(u"..."_s);
    connect(pick, &QToolButton::clicked, this, &TfrmVyberArtGrp::chooseFromList);
    row->addWidget(pick);
    column->addLayout(row);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TfrmVyberArtGrp::accept);
    column->addWidget(ok, 0, Qt::AlignRight);
}

QString TfrmVyberArtGrp::group() const
{
    return m_edit->text();
}

void TfrmVyberArtGrp::chooseFromList()
{
    TfrmCisSkupMat list(m_context, false, this);
    // An empty edit passes a null value, not an empty string, as there is no code to look for.
    list.positionOn(m_edit->text().isEmpty() ? QVariant() : QVariant(m_edit->text()));
    // OK on an empty list has no row to read and counts as a cancel.
    if (list.exec() != QDialog::Accepted || list.dataset().isEmpty())
        return;
    m_edit->setText(list.dataset()[u"Skupina"_s].asString());
    // Runs the override, so a picked code is looked up too; if that fails, it stays in the edit.
    accept();
}

void TfrmVyberArtGrp::accept()
{
    bool exists = false;
    // A failed lookup leaves here, so the message below appears only when the query ran and found
    // nothing.
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            exists = catalogue::groupExists(m_context.connection, m_edit->text());
        }))
        return;
    if (!exists) {
        m_context.prompt.message(tr("Skupina neexistuje!"));
        return;
    }
    QDialog::accept();
}

} // namespace stock
