#include "stock/forms/NewMaterialPanel.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "ui/forms/FieldEditor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

const QStringList &NewMaterialPanel::units()
{
    static const QStringList all{u"balení"_s, u"cm"_s, u"g"_s, u"kg"_s,  u"krabice"_s,
                                 u"ks"_s,     u"l"_s,  u"m"_s, u"pár"_s, u"t"_s};
    return all;
}

NewMaterialPanel::NewMaterialPanel(core::data::Dataset &catalogue, core::Prompt &prompt,
                                   QPushButton &ok, QWidget *parent)
    : QWidget(parent)
    , m_catalogue(catalogue)
    , m_prompt(prompt)
    , m_ok(ok)
{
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
    editor(u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Umístění"));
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

void NewMaterialPanel::close()
{
    hide();
    m_ok.show();
    m_start->show();
}

} // namespace stock
