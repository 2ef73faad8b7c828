#pragma once

#include <QPainter>
#include <QPixmap>
#include <functional>
#include <string>
#include <string_view>

#include "desktop/paint/PixmapCache.h"
#include "desktop/paint/Quality.h"
#include "platform/Widgets.h"

namespace tresk {

// The SVG document of a piece of art; empty for an unknown name.
using ArtSource = std::function<std::string(std::string_view name)>;

// Paints pictures from pixmaps of exactly their size, which is several times quicker than scaling.
class ImagePainter {
  public:
    explicit ImagePainter(ArtSource art) : art_(std::move(art)) {}

    // `box` is in the screen's own pixels. Returns the quality that was reached.
    Quality paint(QPainter& painter, const Image& image, const QRect& box, Quality wanted);
    // Whether painting the picture at this size would hide all that lies behind it.
    bool hides(const Image& image, QSize size);

  private:
    struct Key {
        Image image;  // holds on to a photo, so that its address cannot come to mean another
        QSize size;

        bool operator==(const Key&) const = default;
        friend std::size_t qHash(const Key& key, std::size_t seed) {
            const Picture& picture = key.image.picture;
            return qHashMulti(seed, std::hash<std::string>{}(picture.art), picture.photo.get(),
                              key.size);
        }
    };

    static Key key_of(const Image& image, QSize size);
    const QPixmap* similar_to(const Key& key);
    QPixmap render(const Key& key) const;

    ArtSource art_;
    static constexpr qsizetype kCacheBytes = 10 << 20;
    PixmapCache<Key> pixmaps_{kCacheBytes};
};

}  // namespace tresk
