/*
 * Paints rounded rectangles with a fill or gradient, a border and a soft shadow. An exact paint
 * renders the whole look, shadow included, into a cached pixmap; a draft without one draws
 * straight to the target and caches nothing but the shadow. Both go through draw, which lays down
 * shadow, fill and border in that order. Shadows have a cache of their own, holding small
 * templates that are stretched in nine patches to the size of the box.
 */
#include "desktop/paint/ShapePainter.h"

#include <QLinearGradient>
#include <algorithm>
#include <array>
#include <cmath>

#include "desktop/paint/Convert.h"

namespace tresk {
namespace {

// The upper limit of the shadow's opacity.
constexpr double kShadowDarkness = 0.5;
constexpr double kShadowDrop = 0.25;  // of its reach: the light comes from above

// From the edge of a rounded rectangle around the origin; negative inside.
double distance(QPointF point, QSizeF size, double radius) {
    // Both are measured from where the corner's curve begins. For size 100x60 and radius 10, the
    // point (50, 0) gives x = 10 and y = -20, so the distance is 10 + 0 - 10 = 0, on the edge; the
    // centre gives 0 - 20 - 10 = -30.
    const double x = std::abs(point.x()) - size.width() / 2 + radius;
    const double y = std::abs(point.y()) - size.height() / 2 + radius;
    return std::hypot(std::max(x, 0.0), std::max(y, 0.0)) + std::min(std::max(x, y), 0.0) - radius;
}

double smooth_step(double value) {
    const double t = std::clamp(value, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Where a length is cut into a start, a middle that stretches, and an end.
std::array<int, 4> cuts(int start, int length, int template_length) {
    // The middle of the template is one pixel, so stretching it smears no detail. A template of 21
    // over a length of 100 from 0 is cut at 0, 10, 90 and 100.
    const int head = template_length / 2;
    const int tail = template_length - head - 1;
    return {start, start + head, start + length - tail, start + length};
}

QBrush fill_of(const Shape& shape, const QRectF& box) {
    if (!shape.fill_bottom.visible()) return to_qt(shape.fill);
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setStops({{0, to_qt(shape.fill)}, {1, to_qt(shape.fill_bottom)}});
    return gradient;
}

void draw_inset(QPainter& painter, const QRectF& box, double radius, double inset) {
    // Shrinking the radius along with the box keeps the corners concentric.
    const double inner_radius = std::max(radius - inset, 0.0);
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), inner_radius, inner_radius);
}

int shadow_reach(const Shape& shape, double scale) {
    // Whole pixels, because render enlarges its pixmap by this reach and paint shifts it back by
    // the same amount; the two must agree.
    return std::max(qRound(shape.shadow * scale), 0);
}

}  // namespace

Quality ShapePainter::paint(QPainter& painter, const Shape& shape, const QRect& box, double scale,
                            Quality wanted) {
    const Look look{shape, box.size(), scale};
    const QPixmap* cached = pixmaps_.find(look);
    if (!cached && wanted == Quality::Draft) {
        draw(painter, shape, box, scale);
        return Quality::Draft;
    }
    // Holding a copy, which shares its pixels, means that drawing does not depend on what the
    // cache keeps.
    const QPixmap pixmap = cached ? *cached : render(look);
    if (!cached) pixmaps_.keep(look, pixmap);
    const int reach = shadow_reach(shape, scale);
    painter.drawPixmap(box.topLeft() - QPoint(reach, reach), pixmap);
    return Quality::Exact;
}

QPixmap ShapePainter::render(const Look& look) {
    const int reach = shadow_reach(look.shape, look.scale);
    // Room for the shadow on each side: a 100x60 shape with a reach of 8 needs 116x76 and sits at
    // (8, 8).
    QImage pixels = transparent_image(look.size + QSize(2, 2) * reach);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, look.shape, {QPoint(reach, reach), look.size}, look.scale);
    painter.end();
    return QPixmap::fromImage(std::move(pixels));
}

void ShapePainter::draw(QPainter& painter, const Shape& shape, const QRect& box, double scale) {
    // No more than half the shorter side, so an oversized radius gives a pill.
    const double radius = std::min(shape.radius * scale, std::min(box.width(), box.height()) / 2.0);
    if (const int reach = shadow_reach(shape, scale); reach > 0) {
        paint_shadow(painter, box, static_cast<int>(radius), reach);
    }
    const bool bordered = shape.border.visible() && shape.border_width > 0;
    if (shape.fill.visible() || shape.fill_bottom.visible()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill_of(shape, box));
        // The fill's soft edge would show as a fringe around a solid border.
        draw_inset(painter, box, radius, bordered && shape.border.alpha == 255 ? 0.5 : 0);
    }
    if (bordered) {
        const double width = std::max(1.0, std::round(shape.border_width * scale));
        painter.setPen(QPen(to_qt(shape.border), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // A pen straddles its path, so moving the path in by half the width keeps the border
        // inside the box.
        draw_inset(painter, box, radius, width / 2);
    }
}

// Hollow, so that it does not darken a shape that lets the background through.
QImage ShapePainter::render(const Shadow& shadow) {
    const QSize size = shadow.core + QSize(2, 2) * shadow.reach;
    // Drop and blur add up to the reach, so the lowered shadow still ends within the image. A
    // reach of 8 gives a drop of 2 and a blur of 6: 8 pixels below the shape but only 4 above.
    const double drop = shadow.reach * kShadowDrop;
    const double blur = shadow.reach - drop;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QPointF point(x + 0.5 - size.width() / 2.0, y + 0.5 - size.height() / 2.0);
            // Zero from one pixel inside the edge inwards and full from the edge outwards, so the
            // shadow tucks in just under the shape's soft edge.
            const double outside = smooth_step(distance(point, shadow.core, shadow.radius) + 1);
            const double away = distance(point - QPointF(0, drop), shadow.core, shadow.radius);
            // Fades across the blur on both sides of the lowered outline. On the outline itself
            // the step gives 0.5, hence an alpha of about 64.
            const double dark = smooth_step((blur - away) / (2 * blur)) * kShadowDarkness;
            row[x] = qRgba(0, 0, 0, qRound(255 * dark * outside));
        }
    }
    return image;
}

void ShapePainter::paint_shadow(QPainter& painter, const QRect& box, int radius, int reach) {
    // Each half holds a corner and the shadow's reach around it, with one pixel between them.
    // Radius 10 and reach 8 give 37, which larger boxes share; a box smaller than that keeps its
    // own size and is not stretched.
    const int core = 2 * (radius + reach) + 1;
    const Shadow key{box.size().boundedTo({core, core}), radius, reach};
    const QImage* cached = shadows_.object(key);
    const QImage image = cached ? *cached : render(key);
    // The cache deletes an image that exceeds its budget, so the local copy is the one drawn.
    if (!cached) shadows_.insert(key, new QImage(image), image.sizeInBytes());

    const QRect area = box.adjusted(-reach, -reach, reach, reach);
    const auto from_x = cuts(0, image.width(), image.width());
    const auto from_y = cuts(0, image.height(), image.height());
    const auto to_x = cuts(area.x(), area.width(), image.width());
    const auto to_y = cuts(area.y(), area.height(), image.height());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The middle lies inside the shape, where the shadow is hollow.
            if (row == 1 && column == 1) continue;
            const auto patch = [&](const auto& x, const auto& y) {
                return QRect(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
            };
            painter.drawImage(patch(to_x, to_y), image, patch(from_x, from_y));
        }
    }
}

}  // namespace tresk
