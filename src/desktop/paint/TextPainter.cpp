/*
 * Lays text out in a box, shrinking it until it fits, and paints the resulting glyph runs. Layouts
 * are cached by text, pixel size and box, relative to the box's corner, so moving or recolouring a
 * text does not lay it out again. On a miss, lay_out searches for the largest fitting size, breaks
 * the lines at it and then places each one.
 */
#include "desktop/paint/TextPainter.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "desktop/paint/Convert.h"

namespace tresk {
namespace {

constexpr double kLineSpacing = 1.25;
// A long word shrinks the text only this far; beyond that it is broken.
constexpr double kSmallestForWholeWords = 0.7;

// The last line counts only its size, without spacing: three lines at 20 take 2 * 25 + 20 = 70.
double block_height(int lines, int size) {
    return (lines - 1) * std::round(size * kLineSpacing) + size;
}

QTextOption::WrapMode wrap_mode(const Text& text, int size) {
    if (!text.wrap) return QTextOption::NoWrap;
    // Text of size 20 keeps its words whole down to 14; from 13 on they may be broken anywhere.
    return size >= text.size * kSmallestForWholeWords ? QTextOption::WordWrap
                                                      : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// Breaks the text into lines at this size, and tells whether they fit.
bool break_lines(QTextLayout& layout, const Text& text, int size, QSize box) {
    // Left even for right-to-left text, because lay_out does the aligning itself.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(wrap_mode(text, size));
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setFont(font_for(text.style, size));

    double width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        // A whole word wider than the box shows up here, and so makes the size fail.
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    return width <= box.width() && block_height(layout.lineCount(), size) <= box.height();
}

int shrink_to_fit(QTextLayout& layout, const Text& text, QSize box) {
    int too_large = static_cast<int>(text.size);
    if (break_lines(layout, text, too_large, box)) return too_large;
    // A binary search between a size taken to fit and one known not to. If 13 is the largest that
    // fits below 20, it tries 10, 15, 12, 13 and 14. Size 1 is accepted even if the text
    // overflows.
    int fitting = 1;
    while (too_large - fitting > 1) {
        const int size = (fitting + too_large) / 2;
        (break_lines(layout, text, size, box) ? fitting : too_large) = size;
    }
    // The last size tried may have failed, so the layout must be broken again at the chosen one.
    break_lines(layout, text, fitting, box);
    return fitting;
}

QList<QGlyphRun> lay_out(const Text& text, QSize box) {
    // QTextLayout breaks a line at this separator, not at a newline character.
    QTextLayout layout(QString::fromStdString(text.text).replace('\n', QChar::LineSeparator));
    layout.setCacheEnabled(true);
    const int size = shrink_to_fit(layout, text, box);

    // The capitals are what the eye centres, not the font's room for accents and tails.
    const double top = (box.height() - block_height(layout.lineCount(), size)) * (1 - text.align.y);
    // Centres the capitals in the line's size: at 20 with capitals 14 high the baseline is 17
    // below the top, leaving 3 on either side.
    const double baseline = top + (size + QFontMetricsF(layout.font()).capHeight()) / 2;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        // A line is positioned by its top, so its ascent is taken off to put the baseline on a
        // whole pixel.
        line.setPosition(
            {std::round((box.width() - line.naturalTextWidth()) * text.align.x),
             std::round(baseline) + i * std::round(size * kLineSpacing) - line.ascent()});
    }
    return layout.glyphRuns();
}

}  // namespace

QFont font_for(FontStyle style, int pixel_size) {
    QFont font(style == FontStyle::Title ? "Roboto Slab" : "Inter");
    font.setPixelSize(std::max(pixel_size, 1));
    font.setWeight(style == FontStyle::Bold || style == FontStyle::Title ? QFont::Bold
                                                                         : QFont::Medium);
    font.setItalic(style == FontStyle::Italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void TextPainter::paint(QPainter& painter, const Text& text, const QRect& box, double scale) {
    Key key{text, box.size()};
    // Rounded and never below 1, so scales that come to the same pixel size share a layout.
    key.text.size = static_cast<float>(std::max(1.0, std::round(text.size * scale)));
    key.text.color = {};
    if (!layouts_.contains(key)) layouts_.insert(key, new QList(lay_out(key.text, key.box)));

    // The colour was cleared from the key, so it comes from the text itself.
    painter.setPen(to_qt(text.color));
    for (const QGlyphRun& run : *layouts_.object(key)) painter.drawGlyphRun(box.topLeft(), run);
}

}  // namespace tresk
