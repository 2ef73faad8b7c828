#include "paint-bench/BareQt.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <tuple>

#include "desktop/paint/Convert.h"
#include "desktop/paint/ShapePainter.h"
#include "desktop/paint/TextPainter.h"

namespace tresk {
namespace {

QPixmap picture_of(const Image& image, QSize size, const ArtSource& art) {
    QImage pixels = transparent_image(size);
    QPainter painter(&pixels);
    ImagePainter(art).paint(painter, image, pixels.rect(), Quality::Exact);
    painter.end();
    return QPixmap::fromImage(pixels);
}

// With its shadow; `box` is where the shape itself goes.
QPixmap picture_of(const Shape& shape, const QRect& box, float scale, QRect& area) {
    const int reach = qRound(shape.shadow * scale);
    area = box.adjusted(-reach, -reach, reach, reach);
    QImage pixels = transparent_image(area.size());
    QPainter painter(&pixels);
    painter.translate(-area.topLeft());
    ShapePainter().paint(painter, shape, box, scale, Quality::Exact);
    painter.end();
    return QPixmap::fromImage(pixels);
}

// A single line, with its capitals centred in the box as ours are.
QPointF text_position(const QRectF& box, const QFont& font, const QStaticText& text) {
    const QFontMetricsF metrics(font);
    const double size = font.pixelSize();
    const double top = (box.height() - size) / 2;
    const double baseline = std::round(top + (size + metrics.capHeight()) / 2);
    return {box.x() + std::round((box.width() - text.size().width()) / 2),
            box.y() + baseline - metrics.ascent()};
}

}  // namespace

BareQt::BareQt(std::span<const DrawItem> items, const ArtSource& art) {
    // One pixmap for each picture at each size, as a cache would hold them.
    std::vector<std::tuple<Image, QSize, QPixmap>> pictures;
    const auto pixmap_of = [&](const Image& image, QSize size) {
        for (const auto& [other, other_size, pixmap] : pictures) {
            if (other == image && other_size == size) return pixmap;
        }
        return std::get<QPixmap>(pictures.emplace_back(image, size, picture_of(image, size, art)));
    };
    for (const DrawItem& item : items) {
        const QRectF rect = to_qt(item.rect);
        const QPoint corner = rect.topLeft().toPoint();
        if (const auto* image = std::get_if<Image>(&item.what)) {
            pieces_.push_back(Pixmap{corner, pixmap_of(*image, rect.size().toSize())});
        } else if (const auto* shape = std::get_if<Shape>(&item.what)) {
            const QRect box(corner,
                            QPoint(qRound(rect.right()), qRound(rect.bottom())) - QPoint(1, 1));
            QRect area;
            const QPixmap pixmap = picture_of(*shape, box, item.scale, area);
            pieces_.push_back(Pixmap{area.topLeft(), pixmap});
        } else {
            const auto& text = std::get<Text>(item.what);
            const QFont font = font_for(text.style, qRound(text.size * item.scale));
            QStaticText label(QString::fromStdString(text.text));
            label.setTextFormat(Qt::PlainText);
            label.prepare({}, font);
            const QPointF at = text_position(rect, font, label);
            pieces_.push_back(Label{at, font, to_qt(text.color), label});
        }
    }
}

void BareQt::paint(QImage& image) const {
    QPainter painter(&image);
    for (const auto& piece : pieces_) {
        if (const auto* pixmap = std::get_if<Pixmap>(&piece)) {
            painter.drawPixmap(pixmap->at, pixmap->pixmap);
        } else {
            const auto& label = std::get<Label>(piece);
            painter.setFont(label.font);
            painter.setPen(label.color);
            painter.drawStaticText(label.at, label.text);
        }
    }
}

}  // namespace tresk
