/*
 * Edits a report's layout in a window with a tree of the page, bands and elements, property
 * controls for the selected item and a preview. Selecting an item loads its values into the
 * controls; changing a control writes them straight into the LayoutDesigner's layout, reports the
 * change and redraws the preview. Tree items hold positions in that layout, so adding or removing
 * an element rebuilds the tree. The m_loading flag tells values set by the code from the user's
 * edits. DesignerWindows opens these windows.
 */
#include "reporting/forms/TfrmDesigner.h"

#include "reporting/engine/Report.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace reporting {

namespace {

// Tree items carry positions, not pointers: the band's index in layout().bands(), with -1 for the
// page, and the element's index within its band.
constexpr int bandRole = Qt::UserRole;
constexpr int elementRole = Qt::UserRole + 1;

QDoubleSpinBox *millimetres(QWidget *parent, double maximum = 500)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(0, maximum);
    box->setDecimals(1);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

// The values become the combo box's item data and are compared as whole numbers, so each includes
// AlignVCenter and showSelection() brings an element's alignment to the same form before
// searching. The captions are only marked for translation here; tr() translates them when the box
// is filled.
const std::array<std::pair<Qt::Alignment, const char *>, 3> alignments{{
    {Qt::AlignLeft | Qt::AlignVCenter, QT_TRANSLATE_NOOP("reporting::TfrmDesigner", "vlevo")},
    {Qt::AlignHCenter | Qt::AlignVCenter, QT_TRANSLATE_NOOP("reporting::TfrmDesigner", "na střed")},
    {Qt::AlignRight | Qt::AlignVCenter, QT_TRANSLATE_NOOP("reporting::TfrmDesigner", "vpravo")},
}};

} // namespace

TfrmDesigner::TfrmDesigner(std::unique_ptr<LayoutDesigner> designer, QWidget *parent)
    : QDialog(parent, Qt::Window)
    , m_designer(std::move(designer))
    , m_tree(new QTreeWidget(this))
    , m_pages(new QStackedWidget(this))
    , m_saveName(new QLineEdit(this))
    , m_preview(nullptr)
{
    setObjectName(QStringLiteral("frmDesigner"));
    setWindowTitle(tr("Editace") + QStringLiteral(" - ") + m_designer->key());
    m_tree->setHeaderHidden(true);
    m_saveName->setMaxLength(15);

    // Element properties.
    auto *elementPage = new QWidget(m_pages);
    auto *form = new QFormLayout(elementPage);
    m_text = new QLineEdit(elementPage);
    m_field = new QLineEdit(elementPage);
    m_format = new QLineEdit(elementPage);
    m_x = millimetres(elementPage);
    m_y = millimetres(elementPage);
    m_w = millimetres(elementPage);
    m_h = millimetres(elementPage);
    m_font = new QFontComboBox(elementPage);
    m_size = new QDoubleSpinBox(elementPage);
    m_size->setRange(4, 72);
    m_bold = new QCheckBox(tr("tučně"), elementPage);
    m_italic = new QCheckBox(tr("kurzíva"), elementPage);
    m_underline = new QCheckBox(tr("podtržení"), elementPage);
    m_align = new QComboBox(elementPage);
    for (const auto &[alignment, caption] : alignments)
        m_align->addItem(tr(caption), int(alignment));
    m_visible = new QCheckBox(tr("viditelný"), elementPage);
    form->addRow(tr("Text"), m_text);
    form->addRow(tr("Pole"), m_field);
    form->addRow(tr("Formát"), m_format);
    form->addRow(tr("Vlevo"), m_x);
    form->addRow(tr("Nahoře"), m_y);
    form->addRow(tr("Šířka"), m_w);
    form->addRow(tr("Výška"), m_h);
    form->addRow(tr("Písmo"), m_font);
    form->addRow(tr("Velikost"), m_size);
    auto *styles = new QHBoxLayout;
    styles->addWidget(m_bold);
    styles->addWidget(m_italic);
    styles->addWidget(m_underline);
    form->addRow(styles);
    form->addRow(tr("Zarovnání"), m_align);
    form->addRow(m_visible);
    // The order of the addWidget() calls gives the page numbers showSelection() uses: 0 for an
    // element, 1 for a band, 2 for the page.
    m_pages->addWidget(elementPage);

    // Band properties.
    auto *bandPage = new QWidget(m_pages);
    auto *bandForm = new QFormLayout(bandPage);
    m_bandHeight = millimetres(bandPage);
    bandForm->addRow(tr("Výška pásu"), m_bandHeight);
    m_pages->addWidget(bandPage);

    // Page properties.
    auto *pagePage = new QWidget(m_pages);
    auto *pageForm = new QFormLayout(pagePage);
    m_orientation = new QComboBox(pagePage);
    // showSelection() picks these by position, 0 for portrait and 1 for landscape, while
    // pageEdited() reads the item data. A new entry must keep both in step.
    m_orientation->addItem(tr("na výšku"), int(QPageLayout::Portrait));
    m_orientation->addItem(tr("na šířku"), int(QPageLayout::Landscape));
    pageForm->addRow(tr("Orientace"), m_orientation);
    // Left, top, right, bottom: showSelection() and pageEdited() index m_margins in this same
    // order.
    const char *marginCaptions[4] = {QT_TR_NOOP("Okraj vlevo"), QT_TR_NOOP("Okraj nahoře"),
                                     QT_TR_NOOP("Okraj vpravo"), QT_TR_NOOP("Okraj dole")};
    for (int i = 0; i < 4; ++i) {
        m_margins[i] = millimetres(pagePage, 100);
        pageForm->addRow(tr(marginCaptions[i]), m_margins[i]);
    }
    m_pages->addWidget(pagePage);

    auto *addLabel = new QPushButton(tr("Přidat popisek"), this);
    auto *addField = new QPushButton(tr("Přidat pole"), this);
    auto *addLine = new QPushButton(tr("Přidat čáru"), this);
    auto *remove = new QPushButton(tr("Odstranit"), this);
    connect(addLabel, &QPushButton::clicked, this, [this] { addElement(ElementKind::Label); });
    connect(addField, &QPushButton::clicked, this, [this] { addElement(ElementKind::Field); });
    connect(addLine, &QPushButton::clicked, this, [this] { addElement(ElementKind::Line); });
    connect(remove, &QPushButton::clicked, this, &TfrmDesigner::removeSelected);
    auto *tools = new QHBoxLayout;
    for (QPushButton *b : {addLabel, addField, addLine, remove})
        tools->addWidget(b);
    tools->addStretch();
    tools->addWidget(new QLabel(tr("Uložit jako"), this));
    tools->addWidget(m_saveName);

    m_preview = new QPrintPreviewWidget(this);
    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(m_tree, 1);
    leftLayout->addWidget(m_pages);
    auto *splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(m_preview);
    // Gives the extra width to the preview, the splitter's widget number 1.
    splitter->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(splitter, 1);

    // Connected only after the controls are filled. The first addItem() moves a combo box from
    // index -1 to 0 and signals it, which would otherwise call the edit handlers while the window
    // is half built.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &TfrmDesigner::showSelection);
    connect(m_saveName, &QLineEdit::textEdited, this,
            [this](const QString &name) { m_designer->setSaveName(name); });
    // textEdited fires for typing only, not for setText(). The signals of the boxes connected
    // below also fire when the code sets a value, which is why the handlers check m_loading.
    for (QLineEdit *edit : {m_text, m_field, m_format})
        connect(edit, &QLineEdit::textEdited, this, &TfrmDesigner::elementEdited);
    for (QDoubleSpinBox *box : {m_x, m_y, m_w, m_h, m_size})
        connect(box, &QDoubleSpinBox::valueChanged, this, &TfrmDesigner::elementEdited);
    for (QCheckBox *box : {m_bold, m_italic, m_underline, m_visible})
        connect(box, &QCheckBox::toggled, this, &TfrmDesigner::elementEdited);
    connect(m_font, &QFontComboBox::currentFontChanged, this, &TfrmDesigner::elementEdited);
    connect(m_align, &QComboBox::currentIndexChanged, this, &TfrmDesigner::elementEdited);
    connect(m_bandHeight, &QDoubleSpinBox::valueChanged, this, &TfrmDesigner::bandEdited);
    connect(m_orientation, &QComboBox::currentIndexChanged, this, &TfrmDesigner::pageEdited);
    for (QDoubleSpinBox *box : m_margins)
        connect(box, &QDoubleSpinBox::valueChanged, this, &TfrmDesigner::pageEdited);
    // The preview widget draws nothing by itself: it asks for its pages here. The check covers a
    // request that comes before refreshPreview() has made the first report.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        if (m_previewReport)
            m_previewReport->print(*printer);
    });

    m_designer->activate();
    m_saveName->setText(m_designer->saveName());
    // Comes after the connections, because the selection it makes at the end has to reach
    // showSelection() to fill the controls.
    buildTree();
    refreshPreview();
}

TfrmDesigner::~TfrmDesigner() = default;

void TfrmDesigner::buildTree()
{
    // Clearing and filling the tree can move the current item. The flag keeps showSelection() from
    // reading positions out of a half-built tree.
    m_loading = true;
    m_tree->clear();
    auto *page = new QTreeWidgetItem(m_tree, {tr("Stránka")});
    page->setData(0, bandRole, -1);
    const auto bands = m_designer->layout().bands();
    for (int b = 0; b < int(bands.size()); ++b) {
        const ReportBand &band = *bands[size_t(b)];
        // A skipped band still uses up its number, so b stays the position in bands(): if band 0
        // is left out, the first one shown carries 1.
        if (!band.exists() && band.name.isEmpty())
            continue;
        auto *bandItem = new QTreeWidgetItem(m_tree, {band.name});
        bandItem->setData(0, bandRole, b);
        bandItem->setData(0, elementRole, -1);
        for (int e = 0; e < int(band.elements.size()); ++e) {
            auto *item = new QTreeWidgetItem(bandItem, {band.elements[size_t(e)].name});
            item->setData(0, bandRole, b);
            item->setData(0, elementRole, e);
        }
    }
    m_tree->expandAll();
    m_loading = false;
    // Done after the flag is lowered, so that showSelection() runs and opens the page properties.
    // Each rebuild thus ends with the page selected.
    m_tree->setCurrentItem(page);
}

ReportBand *TfrmDesigner::selectedBand() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    // Null means that the page or nothing is selected; callers use it to tell the page from a
    // band.
    if (!item || item->data(0, bandRole).toInt() < 0)
        return nullptr;
    return m_designer->layout().bands()[size_t(item->data(0, bandRole).toInt())];
}

int TfrmDesigner::selectedElement() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    // Only element items have a parent. The page and the bands are top-level items and give -1.
    return item && item->parent() ? item->data(0, elementRole).toInt() : -1;
}

bool TfrmDesigner::select(const QString &name)
{
    // Searches all levels and takes the first item with exactly this caption, band captions
    // included. Making it current also loads its properties.
    const auto found = m_tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return false;
    m_tree->setCurrentItem(found.first());
    return true;
}

void TfrmDesigner::showSelection()
{
    if (m_loading)
        return;
    // Setting a spin box, check box or combo box signals a change. Without the flag, setting m_x
    // would run elementEdited() and store the previous element's y, width and height in the newly
    // selected one.
    m_loading = true;
    ReportBand *band = selectedBand();
    const int index = selectedElement();
    const ReportLayout &layout = m_designer->layout();
    if (!band) {
        m_pages->setCurrentIndex(2);
        m_orientation->setCurrentIndex(layout.page.orientation == QPageLayout::Landscape ? 1 : 0);
        const double margins[4] = {layout.page.marginLeft, layout.page.marginTop,
                                   layout.page.marginRight, layout.page.marginBottom};
        for (int i = 0; i < 4; ++i)
            m_margins[i]->setValue(margins[i]);
    } else if (index < 0) {
        m_pages->setCurrentIndex(1);
        m_bandHeight->setValue(band->height);
    } else {
        m_pages->setCurrentIndex(0);
        const ReportElement &e = band->elements[size_t(index)];
        m_text->setText(e.text);
        m_field->setText(e.field);
        m_format->setText(e.displayFormat);
        m_x->setValue(e.rect.x());
        m_y->setValue(e.rect.y());
        m_w->setValue(e.rect.width());
        m_h->setValue(e.rect.height());
        m_font->setCurrentFont(QFont(e.font.family));
        m_size->setValue(e.font.pointSize);
        m_bold->setChecked(e.font.bold);
        m_italic->setChecked(e.font.italic);
        m_underline->setChecked(e.font.underline);
        // The vertical part is replaced by AlignVCenter before the search: right and top becomes
        // right and centred, which is entry 2. An alignment not in the list, such as justified,
        // gives -1 and is raised to 0, the left entry.
        m_align->setCurrentIndex(std::max(
            0,
            m_align->findData(int((e.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter))));
        m_visible->setChecked(e.visible);
    }
    m_loading = false;
}

void TfrmDesigner::elementEdited()
{
    ReportBand *band = selectedBand();
    const int index = selectedElement();
    // Ignores signals caused by loading, and those that come while the page or a band is selected.
    if (m_loading || !band || index < 0)
        return;
    ReportElement &e = band->elements[size_t(index)];
    // One handler serves all the element controls, so it stores every property, not just the one
    // changed. This relies on showSelection() having loaded all of them from the same element.
    e.text = m_text->text();
    e.field = m_field->text();
    e.displayFormat = m_format->text();
    e.rect = QRectF(m_x->value(), m_y->value(), m_w->value(), m_h->value());
    e.font.family = m_font->currentFont().family();
    e.font.pointSize = m_size->value();
    e.font.bold = m_bold->isChecked();
    e.font.italic = m_italic->isChecked();
    e.font.underline = m_underline->isChecked();
    e.alignment = Qt::Alignment(m_align->currentData().toInt());
    e.visible = m_visible->isChecked();
    m_designer->changed();
    refreshPreview();
}

void TfrmDesigner::bandEdited()
{
    ReportBand *band = selectedBand();
    if (m_loading || !band)
        return;
    // Written through the pointer into the designer's own layout, so nothing has to be copied
    // back.
    band->height = m_bandHeight->value();
    m_designer->changed();
    refreshPreview();
}

void TfrmDesigner::pageEdited()
{
    // No selection is checked, since the layout has a single page setup.
    if (m_loading)
        return;
    PageSetup &page = m_designer->layout().page;
    page.orientation = QPageLayout::Orientation(m_orientation->currentData().toInt());
    page.marginLeft = m_margins[0]->value();
    page.marginTop = m_margins[1]->value();
    page.marginRight = m_margins[2]->value();
    page.marginBottom = m_margins[3]->value();
    m_designer->changed();
    refreshPreview();
}

void TfrmDesigner::addElement(ElementKind kind)
{
    ReportBand *band = selectedBand();
    // With the page or nothing selected, the new element goes into the detail band.
    if (!band)
        band = &m_designer->layout().detail;
    // The name is kept as a copy because the rebuild moves the selection to the page; it is then
    // used to find the new element's item.
    const QString name = m_designer->addElement(*band, kind).name;
    buildTree();
    select(name);
    refreshPreview();
}

void TfrmDesigner::removeSelected()
{
    ReportBand *band = selectedBand();
    const int index = selectedElement();
    // The page and whole bands cannot be removed here, only elements.
    if (!band || index < 0)
        return;
    m_designer->removeElement(*band, index);
    // Elements after the removed one have moved up: with number 1 gone, the former 2 is now 1. The
    // old items would point at the wrong elements.
    buildTree();
    refreshPreview();
}

void TfrmDesigner::refreshPreview()
{
    // The report's data and events with the edited layout.
    m_previewReport = std::make_unique<Report>(m_designer->report());
    // The edited layout is set on a separate Report made for the preview. It must be in place
    // before updatePreview(), which makes the widget ask for its pages again.
    m_previewReport->setLayout(m_designer->layout());
    m_preview->updatePreview();
}

void TfrmDesigner::closeEvent(QCloseEvent *event)
{
    // Hands over the name as it stands in the box before closeQuery() runs. The event is accepted
    // in any case, so closeQuery() cannot keep the window open.
    m_designer->setSaveName(m_saveName->text());
    m_designer->closeQuery();
    event->accept();
}

DesignerWindows::DesignerWindows(TemplateStore &templates, const PrintState &state,
                                 core::Prompt &prompt, QWidget *parent)
    : m_templates(templates)
    , m_state(state)
    , m_prompt(prompt)
    , m_parent(parent)
{
}

void DesignerWindows::open(Report &report, const QString &key, DesignerStart start)
{
    auto *window = new TfrmDesigner(
        std::make_unique<LayoutDesigner>(report, key, m_templates, m_state, m_prompt, start),
        m_parent);
    // The window deletes itself on closing. open() returns while it is still shown, so the
    // templates, state and prompt given to its designer have to outlast this call.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_last = window;
    window->showMaximized();
}

} // namespace reporting
