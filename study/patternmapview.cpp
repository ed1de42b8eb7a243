// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patternmapview.h"

#include "familypalette.h"
#include "machine/patternindex.h"
#include "patternmap.h"
#include "patternmapaccessible.h"

#include <QAccessible>
#include <QAction>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <vector>

namespace sorvex {

namespace {

// One shortcut and the cursor move it triggers.
struct KeyMove
{
    QKeyCombination key;
    PatternMap::Move move;
};

// Home and End move within the row, and with Ctrl to the first and last pattern; the two kinds are
// distinct shortcuts.
const KeyMove keyMoves[] = {
        {Qt::Key_Left, PatternMap::Move::Left},
        {Qt::Key_Right, PatternMap::Move::Right},
        {Qt::Key_Up, PatternMap::Move::Up},
        {Qt::Key_Down, PatternMap::Move::Down},
        {Qt::Key_Home, PatternMap::Move::RowStart},
        {Qt::Key_End, PatternMap::Move::RowEnd},
        {Qt::Key_PageUp, PatternMap::Move::PreviousGrid},
        {Qt::Key_PageDown, PatternMap::Move::NextGrid},
        {Qt::ControlModifier | Qt::Key_Home, PatternMap::Move::First},
        {Qt::ControlModifier | Qt::Key_End, PatternMap::Move::Last},
};

// The cells the legend's marks are shown on: no family's colour.
constexpr std::uint32_t neutralCell = 0x999999;
// The ground the cells are laid on, which shows through the gaps.
constexpr std::uint32_t cellGround = 0xFFFFFF;

// QColor::fromRgb ignores the alpha byte, so a plain 0xRRGGBB value gives an opaque colour.
QColor rgb(std::uint32_t value)
{
    return QColor::fromRgb(QRgb(value));
}

// A frame `width` wide just outside `inner`, drawn as rectangles so that it
// stays on whole pixels.
void fillRing(QPainter &painter, const QRect &inner, int width, const QColor &colour)
{
    // Top and bottom bands span the outer width and the sides only the inner height between them,
    // so no pixel is painted twice; right and bottom are inclusive in QRect, hence the + 1.
    const QRect outer = inner.adjusted(-width, -width, width, width);
    painter.fillRect(outer.left(), outer.top(), outer.width(), width, colour);
    painter.fillRect(outer.left(), inner.bottom() + 1, outer.width(), width, colour);
    painter.fillRect(outer.left(), inner.top(), width, inner.height(), colour);
    painter.fillRect(inner.right() + 1, inner.top(), width, inner.height(), colour);
}

// White inside black, so that it shows on every family's colour.
constexpr int reelRingWidth = 3;

void paintReelRing(QPainter &painter, const QRect &cell)
{
    // A one-pixel white ring against the cell, then two pixels of black outside it, three in all.
    fillRing(painter, cell, 1, Qt::white);
    fillRing(painter, cell.adjusted(-1, -1, 1, 1), reelRingWidth - 1, Qt::black);
}

// Dashed black on white: it too shows on every colour, and differs from
// the reels' ring.
void paintCursorRing(QPainter &painter, const QRect &cell, int width)
{
    fillRing(painter, cell, width, Qt::white);
    // Qt counts dash lengths in pen widths, so 2 / width makes dashes and gaps two pixels long at
    // any width.
    QPen dashes(Qt::black, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dashes.setDashPattern({2.0 / width, 2.0 / width});
    painter.save();
    painter.setPen(dashes);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on its path, so drawing half a width outside the cell lays the stroke
    // exactly over the white ring.
    const qreal middle = width / 2.0;
    painter.drawRect(QRectF(cell).adjusted(-middle, -middle, middle, middle));
    painter.restore();
}

// Room the rings take around a cell.
constexpr int outlineReach = 2 * reelRingWidth;

} // namespace

PatternMapView::PatternMapView(PatternMap &map, QWidget *parent)
    : QWidget(parent)
    , m_map(map)
    , m_moveAction(new QAction(tr("この出目へ移動"), this))
{
    // The static's initialiser runs once, so the factory is installed once however many views are
    // made.
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(patternMapAccessible);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);

    setObjectName(QStringLiteral("patternMap"));
    setAccessibleName(tr("出目マップ"));
    setAccessibleDescription(tr("左リールの番号ごとに 21×21 のます。行は中リール、列は右リールの番号（1～21）。"));
    const QString keys = tr("矢印キー：ますを移動（表の端からは隣の表へ）　Home / End：行の端へ　"
                            "PgUp / PgDn：前 / 次の左リールの表へ　Ctrl+Home / Ctrl+End：最初 / 最後の出目へ　"
                            "Enter / ダブルクリック：この出目へリールを移動");
    setToolTip(keys);
    setWhatsThis(keys);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills every exposed pixel itself, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    m_moveAction->setObjectName(QStringLiteral("patternMapJump"));
    m_moveAction->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // Return and Enter trigger the jump only while the map has focus, not anywhere in the window.
    m_moveAction->setShortcutContext(Qt::WidgetShortcut);
    addAction(m_moveAction);
    // The view only asks for the reels to move to the cursor's pattern; it does not move them.
    connect(m_moveAction, &QAction::triggered, this, [this] { emit moveRequested(m_map.cursor()); });
    installKeys();

    // Map changes repaint just the cells they name; cursor moves also tell a screen reader.
    connect(&m_map, &PatternMap::cellChanged, this, &PatternMapView::updateCell);
    connect(&m_map, &PatternMap::cursorMoved, this, &PatternMapView::cursorMoved);
    // Lays out at the initial size so that m_geometry holds before the first resize.
    relayout();
}

PatternMapView::~PatternMapView() = default;

void PatternMapView::installKeys()
{
    for (const KeyMove &entry : keyMoves) {
        auto *action = new QAction(this);
        action->setShortcut(QKeySequence(entry.key));
        action->setShortcutContext(Qt::WidgetShortcut);
        addAction(action);
        // patternSelected is emitted only when the cursor really moved, so a key at the map's edge
        // emits nothing.
        connect(action, &QAction::triggered, this, [this, move = entry.move] {
            if (m_map.move(move))
                emit patternSelected(m_map.cursor());
        });
    }
}

QSize PatternMapView::sizeHint() const
{
    // The width does not depend on titles or legend, so it is found with both at zero and then
    // gives the legend's height at 6-pixel cells.
    constexpr int pitch = 6;
    const int width = PatternMapGeometry::sizeFor(pitch, 0, 0).width();
    return PatternMapGeometry::sizeFor(pitch, titleHeight(), legendHeight(width, pitch));
}

QSize PatternMapView::minimumSizeHint() const
{
    // As low as the smallest cells allow at the view's width, whose legend
    // takes fewer lines the wider the view is; until it is first laid out,
    // at the width it asks for, so that a window holding it is not made
    // taller first and grows once the view is narrower.
    constexpr int pitch = PatternMapGeometry::smallestPitch;
    const int least = PatternMapGeometry::sizeFor(pitch, 0, 0).width();
    const int width = m_laidOut ? std::max(this->width(), least) : sizeHint().width();
    return PatternMapGeometry::sizeFor(pitch, titleHeight(), legendHeight(width, pitch));
}

int PatternMapView::titleHeight() const
{
    // Two pixels more than a line of the font.
    return fontMetrics().height() + 2;
}

int PatternMapView::legendHeight(int viewWidth, int pitch) const
{
    int height = 0;
    // Lays the legend out only to learn its height.
    placeLegend(PatternMapGeometry::legendWidth(viewWidth, pitch), &height);
    return height;
}

void PatternMapView::relayout()
{
    // The legend takes more lines beside smaller cells, and leaves less
    // height for them: the cells shrink until both fit.
    PatternMapGeometry geometry(size(), titleHeight(), 0);
    // Starts with no legend, which gives the largest pitch; each pass measures the legend beside
    // the current pitch and recomputes the pitch from it, stopping once a pass gives the same
    // pitch as the one before.
    for (;;) {
        const PatternMapGeometry next(size(), titleHeight(), legendHeight(width(), geometry.pitch()));
        const bool settled = next.pitch() == geometry.pitch();
        geometry = next;
        if (settled)
            break;
    }
    m_geometry = geometry;
    update();
    // The least height follows the legend's lines at this width.
    const int least = minimumSizeHint().height();
    // updateGeometry only when the least height changed, so the parent's layout is not asked to
    // redo itself on every resize.
    if (least != m_leastHeight) {
        m_leastHeight = least;
        updateGeometry();
    }
}

void PatternMapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // From here on minimumSizeHint uses the real width.
    m_laidOut = true;
    relayout();
}

void PatternMapView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Title and legend heights come from the font, so both the size hints and the layout change
    // with it.
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        relayout();
    }
}

bool PatternMapView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // Over a cell the tip names it and lists its states, and hides when the mouse leaves that
        // cell; elsewhere the base class shows the key help set as the widget's tooltip.
        if (const auto pattern = m_geometry.patternAt(help->pos())) {
            const int index = patternIndex(*pattern);
            QToolTip::showText(help->globalPos(), m_map.cellName(index) + u'\n' + m_map.cellStates(index), this,
                               m_geometry.cellRect(*pattern));
            return true;
        }
    }
    return QWidget::event(event);
}

void PatternMapView::select(int patternIndex)
{
    // setCursor may find the cursor there already; patternSelected is emitted anyway, so clicking
    // the current cell selects it again.
    m_map.setCursor(patternIndex);
    emit patternSelected(patternIndex);
}

void PatternMapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // A click on a gap, a title or the legend does nothing.
    if (const auto pattern = m_geometry.patternAt(event->position().toPoint()))
        select(patternIndex(*pattern));
}

void PatternMapView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    const auto pattern = m_geometry.patternAt(event->position().toPoint());
    if (!pattern)
        return;
    // The press before it has selected the cell already, unless the
    // window system reported only the double-click.
    if (m_map.setCursor(patternIndex(*pattern)))
        emit patternSelected(m_map.cursor());
    // The double-click moves the reels through the same action as Enter, so disabling the action
    // stops both.
    if (m_moveAction->isEnabled())
        m_moveAction->trigger();
}

void PatternMapView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The cursor ring is thicker with focus, so its cell is repainted on focus in and out.
    updateCell(m_map.cursor());
    // After Qt has told the reader that the map took the focus, which it
    // does once this returns, so that the reader ends on the cell.
    QMetaObject::invokeMethod(
            this,
            [this] {
                // The focus may have gone again by the time the queued call runs.
                if (hasFocus())
                    announceCursor();
            },
            Qt::QueuedConnection);
}

void PatternMapView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    updateCell(m_map.cursor());
}

void PatternMapView::updateCell(int patternIndex)
{
    // -1, and any other index off the map, repaints the whole widget.
    if (patternIndex < 0 || patternIndex >= patternCount)
        return update();
    const QRect cell = m_geometry.cellRect(patternAt(patternIndex));
    // Widened by the rings' reach, so the rings around the cell are repainted with it.
    update(cell.adjusted(-outlineReach, -outlineReach, outlineReach, outlineReach));
}

void PatternMapView::cursorMoved(int from, int to)
{
    updateCell(from);
    updateCell(to);
    if (hasFocus())
        announceCursor();
}

void PatternMapView::announceCursor()
{
    // The cell under the cursor takes the focus, so a reader says its name.
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The child is the pattern index, which PatternMapAccessible::child turns into the cell's
    // interface.
    focus.setChild(m_map.cursor());
    QAccessible::updateAccessibility(&focus);
}

void PatternMapView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    // The window colour goes under everything exposed, since Qt does not erase an opaque widget.
    painter.fillRect(exposed, palette().window());
    painter.setPen(palette().windowText().color());
    // Every left stop's grid is visited; paintGrid returns at once for those outside the exposed
    // area.
    for (int t1 = 1; t1 <= stopCount; ++t1) {
        const QRect title = m_geometry.titleRect(t1);
        if (title.intersects(exposed))
            painter.drawText(title, Qt::AlignLeft | Qt::AlignBottom, tr("左 %1").arg(t1));
        paintGrid(painter, t1, exposed);
    }
    // Rings go after all cells so no cell painted later covers them.
    paintOutlines(painter);
    if (m_geometry.legendRect().intersects(exposed))
        paintLegend(painter);
}

void PatternMapView::paintGrid(QPainter &painter, int t1, const QRect &exposed) const
{
    const QRect grid = m_geometry.gridRect(t1);
    const QRect shown = grid.intersected(exposed);
    if (shown.isEmpty())
        return;
    // The white ground shows through the one-pixel gaps cellSide leaves between cells.
    painter.fillRect(shown, rgb(cellGround));
    const int pitch = m_geometry.pitch();
    // Rows and columns under the exposed part; bottom and right are inclusive, so at pitch 6 an
    // exposed part ending 125 pixels into the grid stops at row 125 / 6 = 20, the last.
    const int firstRow = (shown.top() - grid.top()) / pitch;
    const int lastRow = (shown.bottom() - grid.top()) / pitch;
    const int firstColumn = (shown.left() - grid.left()) / pitch;
    const int lastColumn = (shown.right() - grid.left()) / pitch;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const StopPattern pattern {t1, row + 1, column + 1};
            const int index = patternIndex(pattern);
            paintCell(painter, m_geometry.cellRect(pattern), m_map.family(index), m_map.isSeen(index),
                      m_map.isOftenWrong(index));
        }
    }
}

void PatternMapView::paintCell(QPainter &painter, const QRect &cell, char family, bool seen, bool oftenWrong) const
{
    // Family 0 means no family, as the legend's samples pass.
    const std::uint32_t colour = family ? familyColour(family) : neutralCell;
    painter.fillRect(cell, rgb(colour));
    // An unseen cell keeps a one-pixel border of its family colour around a hollow centre; cells
    // narrower than 3 pixels stay filled.
    if (!seen && cell.width() >= 3) {
        painter.fillRect(cell.adjusted(1, 1, -1, -1), rgb(hollowColour));
    }
    if (oftenWrong) {
        // The upper left half, a dog-ear that shows on any cell.
        const int leg = cell.width();
        // Row r fills leg - r pixels from the left edge, a triangle in the top-left corner: on a
        // 5-pixel cell rows of 5, 4, 3, 2 and 1.
        for (int row = 0; row < leg; ++row)
            painter.fillRect(cell.left(), cell.top() + row, leg - row, 1, rgb(markColour));
    }
}

void PatternMapView::paintOutlines(QPainter &painter) const
{
    const std::optional<int> reel = m_map.reelPattern();
    if (reel)
        paintReelRing(painter, m_geometry.cellRect(patternAt(*reel)));
    // Thicker while the keys move the cursor.
    const int cursor = m_map.cursor();
    QRect around = m_geometry.cellRect(patternAt(cursor));
    // When the cursor is on the reels' cell its ring goes outside the reels' ring, so both stay
    // visible.
    if (reel == cursor)
        around.adjust(-reelRingWidth, -reelRingWidth, reelRingWidth, reelRingWidth);
    paintCursorRing(painter, around, hasFocus() ? 2 : 1);
}

std::vector<PatternMapView::LegendEntry> PatternMapView::legendEntries() const
{
    using Sample = LegendEntry::Sample;
    std::vector<LegendEntry> entries;
    // Only the first family entry starts a group, so the four families share lines.
    for (char letter : {'W', 'P', 'U', 'N'})
        entries.push_back({Sample::Family, letter, PatternMap::familyCaption(letter), entries.empty()});
    // The seen and unseen marks start a new group, and the closing note, with no sample, is a
    // group of its own.
    entries.push_back({Sample::Seen, 0, tr("確認済み"), true});
    entries.push_back({Sample::Unseen, 0, tr("未確認"), false});
    entries.push_back({Sample::OftenWrong, 0, tr("よく間違える"), false});
    entries.push_back({Sample::OnReels, 0, tr("いまのリールの出目"), false});
    entries.push_back({Sample::Cursor, 0, tr("選んだ出目"), false});
    entries.push_back({Sample::None, 0, tr("左リールの番号ごとに一つの表：行は中リール、列は右リール（1～21）"), true});
    return entries;
}

std::vector<PatternMapView::LegendPlace> PatternMapView::placeLegend(int width, int *height) const
{
    const QFontMetrics metrics = fontMetrics();
    // With a 16-pixel font, lines of 20, swatches of 12 and a sample width of 12 + 11 = 23.
    const int lineHeight = metrics.height() + 4;
    const int swatch = metrics.height() - 4;
    std::vector<LegendPlace> places;
    // Each group on a line of its own; an entry that would run past the
    // right edge starts the next line, and a caption wider than the legend
    // wraps.
    int x = 0;
    int top = 4;
    int bottom = top;
    for (const LegendEntry &entry : legendEntries()) {
        // Three pixels before the swatch and eight after it.
        const int sampleWidth = entry.sample == LegendEntry::Sample::None ? 0 : swatch + 11;
        const int textWidth = metrics.horizontalAdvance(entry.text);
        // Only an entry after another on the line can start a new line, so an entry wider than the
        // legend stays at x 0 and wraps instead.
        if (x > 0 && (entry.startsGroup || x + sampleWidth + textWidth > width)) {
            x = 0;
            // The next line starts under the tallest entry of the line before.
            top = bottom;
        }
        LegendPlace place {entry, {}, {}};
        // Centred in the line: with lines of 20 and swatches of 12, 4 pixels down.
        if (sampleWidth > 0)
            place.sample = QRect(x + 3, top + (lineHeight - swatch) / 2, swatch, swatch);
        // At least one pixel, so the wrap measurement always gets a positive width.
        const int room = std::max(1, width - x - sampleWidth);
        const int textHeight = std::max(
                lineHeight, metrics.boundingRect(QRect(0, 0, room, 0), Qt::TextWordWrap, entry.text).height() + 4);
        // Narrower than the text only when it has to wrap, which paintLegend checks.
        place.text = QRect(x + sampleWidth, top, std::min(textWidth, room), textHeight);
        places.push_back(place);
        // 20 pixels between entries on one line.
        x = place.text.right() + 1 + 20;
        bottom = std::max(bottom, top + textHeight);
    }
    // A null height is allowed when only the places are wanted.
    if (height)
        *height = bottom;
    return places;
}

QList<QRect> PatternMapView::legendCaptionRects() const
{
    const QPoint origin = m_geometry.legendRect().topLeft();
    QList<QRect> rects;
    // The same placement paintLegend uses, moved into widget coordinates.
    for (const LegendPlace &place : placeLegend(m_geometry.legendRect().width()))
        rects.append(place.text.translated(origin));
    return rects;
}

void PatternMapView::paintLegend(QPainter &painter) const
{
    const QRect legend = m_geometry.legendRect();
    painter.setPen(palette().windowText().color());
    for (const LegendPlace &place : placeLegend(legend.width())) {
        const QRect box = place.sample.translated(legend.topLeft());
        switch (place.entry.sample) {
        case LegendEntry::Sample::None:
            break;
        case LegendEntry::Sample::Family:
            // Samples are painted by paintCell, so they look just as the map's cells do: families
            // as seen cells, the other marks on the neutral colour.
            paintCell(painter, box, place.entry.family, true, false);
            break;
        case LegendEntry::Sample::Seen:
            paintCell(painter, box, 0, true, false);
            break;
        case LegendEntry::Sample::Unseen:
            paintCell(painter, box, 0, false, false);
            break;
        case LegendEntry::Sample::OftenWrong:
            paintCell(painter, box, 0, true, true);
            break;
        case LegendEntry::Sample::OnReels:
            paintCell(painter, box, 0, true, false);
            paintReelRing(painter, box);
            break;
        case LegendEntry::Sample::Cursor:
            paintCell(painter, box, 0, true, false);
            paintCursorRing(painter, box, 2);
            break;
        }
        // Only text wider than its place is wrapped; the rest stays on one line, centred in its
        // height.
        const bool wraps = fontMetrics().horizontalAdvance(place.entry.text) > place.text.width();
        painter.drawText(place.text.translated(legend.topLeft()),
                         Qt::AlignLeft | Qt::AlignVCenter | (wraps ? Qt::TextWordWrap : 0), place.entry.text);
    }
}

} // namespace sorvex
