#pragma once

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <algorithm>

namespace tresk {

// What the pixmaps of a cache are painted on.
inline QImage transparent_image(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Holds a budget of pixmaps, and on top of it room for twice its largest one: a background, and
// what is in front of it, grow with the window.
template <typename Key>
class PixmapCache {
  public:
    explicit PixmapCache(qsizetype bytes) : bytes_(bytes) {}

    const QPixmap* find(const Key& key) { return pixmaps_.object(key); }
    QList<Key> keys() const { return pixmaps_.keys(); }

    void keep(const Key& key, const QPixmap& pixmap) {
        const qsizetype bytes = qsizetype{4} * pixmap.width() * pixmap.height();
        pixmaps_.setMaxCost(std::max(pixmaps_.maxCost(), bytes_ + 2 * bytes));
        pixmaps_.insert(key, new QPixmap(pixmap), bytes);
    }

  private:
    qsizetype bytes_;
    QCache<Key, QPixmap> pixmaps_{0};
};

}  // namespace tresk
