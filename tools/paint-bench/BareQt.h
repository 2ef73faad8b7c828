#pragma once

#include <QImage>
#include <QPixmap>
#include <QStaticText>
#include <span>
#include <variant>
#include <vector>

#include "desktop/paint/ImagePainter.h"
#include "platform/Frame.h"

namespace tresk {

// What Qt alone takes for the same frame, painted at a pixel ratio of 1 into the same image: each
// picture and shape is one pixmap of exactly its size, holding the same pixels as ours, and each
// text is laid out once, in the same font at the same size. Nothing is clipped, as the frame
// clips nothing.
class BareQt {
  public:
    BareQt(std::span<const DrawItem> items, const ArtSource& art);

    void paint(QImage& image) const;

  private:
    struct Pixmap {
        QPoint at;
        QPixmap pixmap;
    };
    struct Label {
        QPointF at;
        QFont font;
        QColor color;
        QStaticText text;
    };

    std::vector<std::variant<Pixmap, Label>> pieces_;
};

}  // namespace tresk
