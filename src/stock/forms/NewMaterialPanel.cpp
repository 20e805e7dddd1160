#include "stock/forms/NewMaterialPanel.h"

#include "stock/forms/TfrmSkupUmist.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"
#include "core/filter/LiteralReader.h"
#include "core/modules/TDMsklad.h"
#include "ui/forms/ScreenServices.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "ui/forms/FieldEditor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

const QStringList &NewMaterialPanel::units()
{
    static const QStringList all{u"balení"_s, u"cm"_s, u"g"_s, u"kg"_s,  u"krabice"_s,
                                 u"ks"_s,     u"l"_s,  u"m"_s, u"pár"_s, u"t"_s};
    return all;
}

NewMaterialPanel::NewMaterialPanel(core::AppContext &context, core::data::Dataset &catalogue,
                                   QPushButton &ok, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_catalogue(catalogue)
    , m_prompt(context.prompt)
    , m_ok(ok)
{
    core::Prompt &prompt = m_prompt;
    setObjectName(u"PanelNovaPolozka"_s);
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("stock::TfrmCisMat", text);
    };
    auto *form = new QFormLayout;
    const auto editor = [&](const QString &field, const char *caption) {
        auto *edit = new ui::forms::FieldEditor(catalogue[field], prompt, this);
        edit->setObjectName(u"edt"_s + field);
        form->addRow(tr(caption), edit);
        return edit;
    };
    m_name = editor(u"NazevMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název"));
    auto *location = new QHBoxLayout;
    auto *locationEdit = new ui::forms::FieldEditor(catalogue[u"Umisteni"_s], prompt, this);
    locationEdit->setObjectName(u"edtUmisteni"_s);
    location->addWidget(locationEdit, 1);
    auto *locationButton = new QToolButton(this);
    locationButton->setObjectName(u"btnSkupUmist"_s);
    locationButton->setText(u"..."_s);
    connect(locationButton, &QToolButton::clicked, this, &NewMaterialPanel::chooseLocation);
    location->addWidget(locationButton);
    form->addRow(tr(QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Umístění")), location);
    m_unit = new QComboBox(this);
    m_unit->setObjectName(u"cbJednotka"_s);
    m_unit->addItems(units());
    m_unit->setCurrentIndex(-1);
    form->addRow(tr(QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Jednotka")), m_unit);
    connect(m_unit, &QComboBox::activated, this, [this](int index) {
        core::data::runShowingErrors(&m_prompt, [&] {
            if (m_catalogue.isEditing())
                m_catalogue[u"Jednotka"_s] = units().value(index);
        });
    });
    editor(u"KodMat"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Kód"));
    auto *buttons = new QHBoxLayout;
    auto *saveButton = new QPushButton(tr(QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Uložit")), this);
    saveButton->setObjectName(u"btnUlozit"_s);
    auto *dropButton = new QPushButton(tr(QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Zrušit")), this);
    dropButton->setObjectName(u"btnZrusit"_s);
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(dropButton);
    auto *box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addLayout(buttons);
    connect(saveButton, &QPushButton::clicked, this, &NewMaterialPanel::save);
    connect(dropButton, &QPushButton::clicked, this, &NewMaterialPanel::drop);
    hide();

    m_start = new QPushButton(tr(QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Nová položka")), parent);
    m_start->setObjectName(u"btnNovaPolozka"_s);
    connect(m_start, &QPushButton::clicked, this, &NewMaterialPanel::start);
}

void NewMaterialPanel::start()
{
    core::data::runShowingErrors(&m_prompt, [&] {
        m_catalogue.checkBrowseMode();
        m_catalogue.append();
        m_unit->setCurrentIndex(-1);
        m_ok.hide();
        m_start->hide();
        show();
        m_name->setFocus();
    });
}

void NewMaterialPanel::save()
{
    // A refused post keeps the panel and what was typed.
    if (!core::data::runShowingErrors(&m_prompt, [&] { m_catalogue.post(); }))
        return;
    close();
    m_ok.click();
}

void NewMaterialPanel::drop()
{
    core::data::runShowingErrors(&m_prompt, [&] {
        if (m_catalogue.isEditing())
            m_catalogue.cancel();
    });
    close();
}

void NewMaterialPanel::chooseLocation()
{
    core::data::TableDataset &defaults =
        ui::forms::dataModules(m_context).get<core::modules::TDMsklad>().nxSkupUmist;
    const core::data::TableDataset &heads =
        ui::forms::dataModules(m_context).get<core::modules::TDMsklad>().fftSklDokH;
    // The list shows the group's locations in the document's store while it
    // is open, and all of them again afterwards.
    const auto unfiltered = qScopeGuard([&] {
        core::data::runShowingErrors(&m_prompt, [&] {
            defaults.setFiltered(false);
            defaults.setFilterText({});
        });
    });
    bool filtered = false;
    core::data::runShowingErrors(&m_prompt, [&] {
        if (!m_catalogue.isEditing())
            return;
        using core::filter::LiteralReader;
        const QString store =
            heads.isActive() && !heads.isEmpty() ? heads[u"Sklad"_s].asString() : QString();
        defaults.isActive() ? defaults.refresh() : defaults.open();
        defaults.setFilterText(u"[ArtGrp] = "_s
                               + LiteralReader::quotedText(m_catalogue[u"ArtGrp"_s].asString())
                               + u" AND [Sklad] = "_s + LiteralReader::quotedText(store));
        defaults.setFiltered(true);
        defaults.first();
        filtered = true;
    });
    if (!filtered)
        return;
    TfrmSkupUmist list(m_context, false, this);
    if (list.exec() != QDialog::Accepted)
        return;
    core::data::runShowingErrors(&m_prompt, [&] {
        if (!defaults.isEmpty() && m_catalogue.isEditing())
            m_catalogue[u"Umisteni"_s] = defaults[u"Umisteni"_s].value();
    });
}

void NewMaterialPanel::close()
{
    hide();
    m_ok.show();
    m_start->show();
}

} // namespace stock
