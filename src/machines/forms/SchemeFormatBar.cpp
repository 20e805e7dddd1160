/*
 * Builds the toolbar's controls and carries formats both ways between them and the selection. A
 * user's choice is first stored in m_format, which new objects take, and then handed to m_apply as
 * a function that works on the scheme and the selected indexes. The other way, showFormat reads
 * the one selected object into m_format and sets the controls with their signals blocked, so that
 * showing a format does not apply it.
 */
#include "machines/forms/SchemeFormatBar.h"

#include "machines/forms/SchemeScene.h"

#include <QActionGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QGraphicsItem>
#include <QSignalBlocker>

#include <tuple>

using namespace Qt::StringLiterals;

namespace machines {

SchemeFormatBar::SchemeFormatBar(SchemeScene &scene, std::function<void(const Change &)> apply,
                                 QWidget *parent)
    : QToolBar(tr("Formát"), parent)
    , m_scene(scene)
    , m_apply(std::move(apply))
{
    setObjectName(u"FormatToolBar"_s);
    buildFont();
    buildStyles();
    buildPlacements();
}

// Makes a checkable action owned by the bar. The name must be unique in the bar, as showFormat
// looks the action up by it.
QAction *SchemeFormatBar::addChoice(const QString &name, const QString &caption,
                                    const QKeySequence &shortcut)
{
    auto *item = new QAction(caption, this);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    item->setCheckable(true);
    addAction(item);
    return item;
}

void SchemeFormatBar::buildFont()
{
    m_fontName = new QFontComboBox(this);
    m_fontName->setObjectName(u"cbxFontName"_s);
    // No font is shown as chosen until one is picked or an object's font is shown.
    m_fontName->setCurrentIndex(-1);
    m_fontSize = new QComboBox(this);
    m_fontSize->setObjectName(u"cbxFontSize"_s);
    m_fontSize->setEditable(true);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72})
        m_fontSize->addItem(QString::number(size));
    m_fontSize->setCurrentText(QString::number(m_format.size));
    addWidget(m_fontName);
    addWidget(m_fontSize);
    // Connected after the first values are set, so filling the boxes applies nothing.
    connect(m_fontName, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
        m_format.family = font.family();
        m_apply([this](schemes::Scheme &scheme, const QList<int> &nodes, const QList<int> &links) {
            schemes::SchemeFormat::setFamily(scheme, nodes, links, m_format.family);
        });
    });
    connect(m_fontSize, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        // The box is editable and this runs at each change of its text, so typing 24 passes
        // through 2 first. takeSize answers the size to apply.
        const int size = m_format.takeSize(text);
        m_apply([size](schemes::Scheme &scheme, const QList<int> &nodes, const QList<int> &links) {
            schemes::SchemeFormat::setSize(scheme, nodes, links, size);
        });
    });
}

void SchemeFormatBar::buildStyles()
{
    const QList<std::tuple<QString, QString, QString, schemes::TextStyle>> styles{
        {u"FormatBold"_s, tr("Tučné"), u"Ctrl+B"_s, schemes::TextStyle::Bold},
        {u"FormatItalic"_s, tr("Kurzíva"), u"Ctrl+I"_s, schemes::TextStyle::Italic},
        {u"FormatUnderline"_s, tr("Podtržené"), u"Ctrl+U"_s, schemes::TextStyle::Underline}};
    addSeparator();
    for (const auto &[name, caption, keys, style] : styles) {
        QAction *item = addChoice(name, caption, QKeySequence(keys));
        // On a click toggled comes before triggered, so m_format is up to date when the change is
        // applied. Only triggered applies, since toggled also follows a check set by code.
        connect(item, &QAction::toggled, this, [this, style = style](bool on) {
            (style == schemes::TextStyle::Bold         ? m_format.bold
                 : style == schemes::TextStyle::Italic ? m_format.italic
                                                       : m_format.underline) = on;
        });
        connect(item, &QAction::triggered, this, [this, style = style](bool on) {
            m_apply([style, on](schemes::Scheme &scheme, const QList<int> &nodes,
                                const QList<int> &links) {
                schemes::SchemeFormat::setStyle(scheme, nodes, links, style, on);
            });
        });
    }
}

void SchemeFormatBar::buildPlacements()
{
    const QList<std::tuple<QString, QString, Qt::Alignment>> placements{
        {u"FormatAlignLeft"_s, tr("Zarovnat vlevo"), Qt::AlignLeft},
        {u"FormatCenter"_s, tr("Zarovnat na střed"), Qt::AlignHCenter},
        {u"FormatAlignRight"_s, tr("Zarovnat vpravo"), Qt::AlignRight},
        {u"FormatAlignTop"_s, tr("Align Top"), Qt::AlignTop},
        {u"FormatVCenter"_s, tr("Vertical Center"), Qt::AlignVCenter},
        {u"FormatAlignBottom"_s, tr("Align Bottom"), Qt::AlignBottom}};
    QActionGroup *group = nullptr;
    // The table's order matters: entries 0 to 2 are horizontal and 3 to 5 vertical. Each three
    // share an exclusive group, opened at 0 and 3, and the middle ones, 1 and 4, start checked.
    for (int i = 0; i < placements.size(); ++i) {
        const auto &[name, caption, placement] = placements[i];
        if (i % 3 == 0) {
            addSeparator();
            group = new QActionGroup(this);
        }
        QAction *item = addChoice(name, caption, {});
        connect(item, &QAction::triggered, this, [this, placement = placement] {
            // Left, centre and right lie in the horizontal mask; top, middle and bottom do not and
            // so go to the vertical half.
            if (placement & Qt::AlignHorizontal_Mask)
                m_format.horizontal = placement;
            else
                m_format.vertical = placement;
            m_apply(
                [placement](schemes::Scheme &scheme, const QList<int> &nodes, const QList<int> &) {
                    schemes::SchemeFormat::setPlacement(scheme, nodes, placement);
                });
        });
        // Centred at the start.
        item->setChecked(i % 3 == 1);
        group->addAction(item);
    }
}

void SchemeFormatBar::showFormat()
{
    const QList<QGraphicsItem *> items = m_scene.selectedItems();
    // With none or several selected the bar keeps the last format, which new objects still take.
    if (items.size() != 1)
        return;
    const QList<int> nodes = m_scene.selectedNodes();
    const QList<int> links = m_scene.selectedLinks();
    // Just one item is selected, so without a node there is exactly one link.
    if (!nodes.isEmpty())
        m_format.showNode(m_scene.scheme().nodes.at(nodes.first()));
    else
        m_format.showLink(m_scene.scheme().links.at(links.first()));
    // Without the blockers, setting the boxes would run the handlers from buildFont and write the
    // format back.
    const QSignalBlocker nameBlock(m_fontName);
    const QSignalBlocker sizeBlock(m_fontSize);
    if (!m_format.family.isEmpty())
        m_fontName->setCurrentFont(QFont(m_format.family));
    m_fontSize->setCurrentText(QString::number(m_format.size));
    auto check = [this](const QString &name, bool on) {
        QAction *item = findChild<QAction *>(name);
        const QSignalBlocker block(item);
        item->setChecked(on);
    };
    check(u"FormatBold"_s, m_format.bold);
    check(u"FormatItalic"_s, m_format.italic);
    check(u"FormatUnderline"_s, m_format.underline);
    // A link has no placement to show.
    if (nodes.isEmpty())
        return;
    // Whatever is neither left nor right counts as centred.
    check(m_format.horizontal == Qt::AlignLeft        ? u"FormatAlignLeft"_s
              : m_format.horizontal == Qt::AlignRight ? u"FormatAlignRight"_s
                                                      : u"FormatCenter"_s,
          true);
    check(m_format.vertical == Qt::AlignTop          ? u"FormatAlignTop"_s
              : m_format.vertical == Qt::AlignBottom ? u"FormatAlignBottom"_s
                                                     : u"FormatVCenter"_s,
          true);
}

} // namespace machines
