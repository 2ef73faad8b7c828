/*
 * Paints a picture from a cached pixmap and renders one when none will do. Paint looks for the
 * exact size first, then, for a draft, stretches the nearest similar size, and otherwise renders
 * and keeps a new pixmap. Rendering draws the photo or the SVG, then tints it, then cuts it round.
 * The cache is shared with hides, which therefore depends on what has been painted before.
 */
#include "desktop/paint/ImagePainter.h"

#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "desktop/paint/Convert.h"

namespace tresk {
namespace {

constexpr double kMostStretch = 2;

QRectF fitted(QSizeF picture, const QRectF& box, Image::Fit fit) {
    // Cover may spill over the box on one axis, while the other mode stays inside it: a 100x50
    // picture in a 60x60 box becomes 120x60 or 60x30, centred either way.
    const auto mode =
        fit == Image::Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    QRectF rect({}, picture.scaled(box.size(), mode));
    rect.moveCenter(box.center());
    return rect;
}

void draw_art(QPainter& painter, const std::string& svg, const QRectF& box, Image::Fit fit) {
    if (svg.empty()) return;
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    const QRectF target = fitted(renderer.viewBoxF().size(), box, fit);
    painter.setClipRect(target.toAlignedRect());  // QtSvg draws beyond the view box
    renderer.render(&painter, target);
}

void draw_photo(QPainter& painter, const Texture& photo, const QRectF& box, Image::Fit fit) {
    // This QImage borrows the photo's bytes without copying them, so the texture must outlive it.
    const QImage pixels(photo.rgba.data(), photo.width, photo.height, QImage::Format_RGBA8888);
    if (pixels.isNull()) return;
    const QRect target = fitted(pixels.size(), box, fit).toRect();
    painter.drawImage(target.topLeft(), pixels.scaled(target.size(), Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation));
}

// A clip path would leave a jagged edge.
QImage masked_round(const QImage& picture) {
    QImage disc = transparent_image(picture.size());
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The texture brush starts at the origin, as the disc does, so the picture keeps its place.
    painter.setBrush(picture);
    // The circle takes the shorter side: 80x60 gives one 60 wide, starting at x = 10.
    painter.drawEllipse(fitted({1, 1}, disc.rect(), Image::Fit::Contain));
    return disc;
}

void draw_stretched(QPainter& painter, const QPixmap& pixmap, const QRect& box, Image::Fit fit) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A covering picture of other proportions would spill out of the box.
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawPixmap(fitted(pixmap.size(), box, fit), pixmap, pixmap.rect());
    painter.restore();
}

}  // namespace

Quality ImagePainter::paint(QPainter& painter, const Image& image, const QRect& box,
                            Quality wanted) {
    const Key key = key_of(image, box.size());
    if (const QPixmap* exact = pixmaps_.find(key)) {
        painter.drawPixmap(box.topLeft(), *exact);
        return Quality::Exact;
    }
    if (const QPixmap* similar = wanted == Quality::Draft ? similar_to(key) : nullptr) {
        draw_stretched(painter, *similar, box, image.fit);
        return Quality::Draft;
    }
    // Even a draft comes here when nothing similar is cached, and then reports Exact, so it needs
    // no repainting.
    const QPixmap pixmap = render(key);
    pixmaps_.keep(key, pixmap);
    painter.drawPixmap(box.topLeft(), pixmap);
    return Quality::Exact;
}

bool ImagePainter::hides(const Image& image, QSize size) {
    // False until this size has been rendered, since only the finished pixmap tells whether a
    // pixel lets the background through.
    const QPixmap* exact = pixmaps_.find(key_of(image, size));
    return exact && !exact->hasAlphaChannel();
}

// The outline is painted apart.
ImagePainter::Key ImagePainter::key_of(const Image& image, QSize size) {
    Key key{image, size};
    key.image.outline = {};
    return key;
}

const QPixmap* ImagePainter::similar_to(const Key& key) {
    const QPixmap* best = nullptr;
    double least_stretch = kMostStretch;
    for (const Key& other : pixmaps_.keys()) {
        if (other.image != key.image) continue;
        // Only widths are compared. For a wanted 100, a cached 60 stretches 1.67 times and a
        // cached 150 shrinks 1.5 times, so 150 wins; 50 and 200 reach the limit and are refused.
        const double ratio = static_cast<double>(key.size.width()) / other.size.width();
        const double stretch = std::max(ratio, 1 / ratio);
        if (stretch >= least_stretch) continue;
        least_stretch = stretch;
        best = pixmaps_.find(other);
    }
    return best;
}

QPixmap ImagePainter::render(const Key& key) const {
    const Image& image = key.image;
    QImage pixels = transparent_image(key.size);
    QPainter painter(&pixels);
    if (image.picture.photo) {
        draw_photo(painter, *image.picture.photo, pixels.rect(), image.fit);
    } else {
        draw_art(painter, art_(image.picture.art), pixels.rect(), image.fit);
    }
    if (image.tint.visible()) {
        // SourceIn replaces the colours but keeps the picture's own transparency, so only its
        // silhouette is tinted.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixels.rect(), to_qt(image.tint));
    }
    // The painter must let go of the image before it is moved away.
    painter.end();
    return QPixmap::fromImage(image.round ? masked_round(pixels) : std::move(pixels));
}

}  // namespace tresk
