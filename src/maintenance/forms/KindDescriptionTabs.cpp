#include "maintenance/forms/KindDescriptionTabs.h"

#include "core/text/StoredText.h"
#include "ui/forms/DescriptionHit.h"

#include "core/data/WriteFields.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "maintenance/forms/KindsData.h"
#include "core/data/ErrorDisplay.h"
#include "maintenance/kinds/KindDescription.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FindTextDialog.h"

#include <QEvent>
#include <QMenu>
#include <QToolButton>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

KindDescriptionTabs::KindDescriptionTabs(core::AppContext &context, QWidget *parent)
    : QTabWidget(parent)
    , m_context(context)
    , m_find(u"Popis"_s, &core::text::plainTextOf)
{
    setObjectName(u"PageControl2"_s);
    core::data::TableDataset &kinds = kindsModule(context).fftStupneUdrzby;

    auto *description = new QWidget(this);
    description->setObjectName(u"tsPopisUdrzby"_s);
    auto *descriptionColumn = new QVBoxLayout(description);
    auto *shortRow = new QHBoxLayout;
    shortRow->addWidget(new QLabel(tr("Popis40"), description));
    auto *popis40 = new ui::forms::FieldEditor(kinds[u"Popis40"_s], context.prompt, description);
    popis40->setObjectName(u"edtPopis40"_s);
    shortRow->addWidget(popis40, 1);
    descriptionColumn->addLayout(shortRow);
    m_popis = addRichEditor(description, u"Popis"_s);
    addTab(description, tr("Popis údržby"));

    auto *preparation = new QWidget(this);
    preparation->setObjectName(u"tsPopisPripravy"_s);
    new QVBoxLayout(preparation);
    m_priprava = addRichEditor(preparation, u"PopisPriprava"_s);
    addTab(preparation, tr("Popis přípravy"));
    addDescriptionMenu();

    auto *photo = new QWidget(this);
    photo->setObjectName(u"tsFoto"_s);
    auto *photoColumn = new QVBoxLayout(photo);
    m_picture = new QLabel(photo);
    m_picture->setObjectName(u"imgFoto"_s);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumSize(1, 1);
    photoColumn->addWidget(m_picture, 1);
    auto *buttons = new QHBoxLayout;
    auto *add = new QPushButton(tr("Přidat"), photo);
    add->setObjectName(u"btnPridatFoto"_s);
    auto *clear = new QPushButton(tr("Vymazat"), photo);
    clear->setObjectName(u"btnVymazatFoto"_s);
    buttons->addWidget(add);
    buttons->addWidget(clear);
    buttons->addStretch(1);
    photoColumn->addLayout(buttons);
    addTab(photo, tr("Foto"));
    connect(add, &QPushButton::clicked, this, &KindDescriptionTabs::loadPicture);
    connect(clear, &QPushButton::clicked, this, &KindDescriptionTabs::clearPicture);
    m_choosePicture = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            tr("JPG soubory") + u" (*.jpg *.jpeg)"_s);
    };

    connect(&kinds, &core::data::Dataset::currentChanged, this, &KindDescriptionTabs::showKind);
    connect(&kinds, &core::data::Dataset::resetDone, this, &KindDescriptionTabs::showKind);
    connect(&kinds, &core::data::Dataset::rowChanged, popis40, &ui::forms::FieldEditor::refresh);
    showKind();
}

QTextEdit *KindDescriptionTabs::addRichEditor(QWidget *page, const QString &field)
{
    auto *editor = new QTextEdit(page);
    editor->setObjectName(u"redt"_s + field);
    editor->setProperty("field", field);
    editor->setAcceptRichText(true);
    editor->installEventFilter(this);
    page->layout()->addWidget(editor);
    return editor;
}

bool KindDescriptionTabs::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && (watched == m_popis || watched == m_priprava))
        leaveEditor(static_cast<QTextEdit *>(watched));
    return QTabWidget::eventFilter(watched, event);
}

void KindDescriptionTabs::addDescriptionMenu()
{
    auto *corner = new QWidget(this);
    auto *row = new QHBoxLayout(corner);
    row->setContentsMargins(0, 0, 0, 0);
    auto *find = new QToolButton(corner);
    find->setObjectName(u"btnNajitVPopisu"_s);
    find->setText(tr("Najít"));
    find->setToolTip(tr("Najít text v popisu údržby"));
    connect(find, &QToolButton::clicked, this, &KindDescriptionTabs::startFind);
    row->addWidget(find);
    m_findDialog = new ui::forms::FindTextDialog(this);
    connect(m_findDialog, &ui::forms::FindTextDialog::findRequested, this,
            &KindDescriptionTabs::findInDescriptions);

    auto *button = new QToolButton(corner);
    button->setObjectName(u"btnPopisMenu"_s);
    button->setText(u"…"_s);
    button->setPopupMode(QToolButton::InstantPopup);
    row->addWidget(button);
    auto *menu = new QMenu(button);
    const auto item = [&](const QString &name, const QString &text, auto run) {
        QAction *action = menu->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, run);
    };
    core::data::TableDataset &kinds = kindsModule(m_context).fftStupneUdrzby;
    item(u"ZpetneNaplneniPopis40"_s, tr("Zpětné naplnění Popi40"), [this, &kinds] {
        if (!kinds.isActive())
            return;
        kinds::KindDescription::refillPopis40(kinds, &core::text::plainTextOf, m_context.prompt);
    });
    item(u"PreformatovaniNaRichText"_s, tr("Přeformátování starých textů na RichText"),
         [this, &kinds] {
             if (kinds.isActive())
                 kinds::KindDescription::reformatAsRichText(kinds, m_context.prompt);
         });
    item(u"VelikostAktualnihoPopisu"_s, tr("Zjistit velikost aktuálního popisu údržby"),
         [this, &kinds] {
             if (kinds.isActive() && !kinds.isEmpty())
                 m_context.prompt.message(kinds::KindDescription::currentSize(kinds));
         });
    item(u"VelikostMaximalnihoPopisu"_s, tr("Zjistit velikost maximálního popisu údržby"),
         [this, &kinds] {
             if (!kinds.isActive() || kinds.isEmpty())
                 return;
             QString text;
             core::data::runShowingErrors(&m_context.prompt, [&] {
                 kinds.checkBrowseMode();
                 text = kinds::KindDescription::largestSize(kinds);
             });
             if (!text.isEmpty())
                 m_context.prompt.message(text);
         });
    button->setMenu(menu);
    setCornerWidget(corner, Qt::TopRightCorner);
}

void KindDescriptionTabs::startFind()
{
    m_findDialog->start(m_popis->textCursor().selectedText());
}

void KindDescriptionTabs::findInDescriptions(const QString &text, bool matchCase)
{
    core::data::TableDataset &kinds = kindsModule(m_context).fftStupneUdrzby;
    if (!kinds.isActive())
        return;
    using Result = ui::kit::DescriptionFind::Result;
    Result result = Result::NotFound;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            kinds.checkBrowseMode();
            result = m_find.findNext(kinds, text, matchCase);
        }))
        return;
    if (result == Result::Found)
        setCurrentIndex(0);
    ui::forms::showDescriptionHit(m_find, result, kinds, *m_popis, *m_findDialog, m_context.prompt);
}

void KindDescriptionTabs::leaveEditor(QTextEdit *editor)
{
    core::data::TableDataset &kinds = kindsModule(m_context).fftStupneUdrzby;
    if (!kinds.isActive() || kinds.isEmpty())
        return;
    const bool changed = editor->document()->isModified();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (changed) {
            if (!kinds.isEditing())
                kinds.edit();
            kinds[editor->property("field").toString()] = editor->toHtml();
            editor->document()->setModified(false);
        }
        kinds::KindDescription::afterEditing(kinds, m_popis->toPlainText(), m_context.prompt);
    });
}

void KindDescriptionTabs::showKind()
{
    core::data::TableDataset &kinds = kindsModule(m_context).fftStupneUdrzby;
    const bool any = kinds.isActive() && !kinds.isEmpty();
    for (QTextEdit *editor : {m_popis, m_priprava}) {
        const QString text =
            any ? kinds[editor->property("field").toString()].asString() : QString();
        if (Qt::mightBeRichText(text))
            editor->setHtml(text);
        else
            editor->setPlainText(text);
        editor->document()->setModified(false);
        editor->setReadOnly(!any || kinds.isReadOnly());
    }
    showPicture();
}

void KindDescriptionTabs::showPicture()
{
    core::data::TableDataset &kinds = kindsModule(m_context).fftStupneUdrzby;
    QPixmap picture;
    if (kinds.isActive() && !kinds.isEmpty())
        picture.loadFromData(kinds[u"Foto"_s].value().toByteArray());
    m_picture->setPixmap(picture.isNull()
                             ? QPixmap()
                             : picture.scaled(m_picture->size().expandedTo({200, 150}),
                                              Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void KindDescriptionTabs::loadPicture()
{
    const QString path = m_choosePicture();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_context.prompt.error(tr("Soubor %1 nelze přečíst.").arg(path));
        return;
    }
    const QByteArray bytes = file.readAll();
    core::data::TableDataset &kinds = kindsModule(m_context).fftStupneUdrzby;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::writeFields(kinds, {{u"Foto"_s, QVariant(bytes)}});
    });
    showPicture();
}

void KindDescriptionTabs::clearPicture()
{
    core::data::TableDataset &kinds = kindsModule(m_context).fftStupneUdrzby;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!kinds.isEditing())
            kinds.edit();
        kinds[u"Foto"_s].clear();
        kinds.post();
    });
    showPicture();
}

} // namespace maintenance::forms
