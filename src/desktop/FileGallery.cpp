/*
 * Lets the player choose a file in a dialog that does not block, and turns the choice into gallery
 * events. A readable picture gives a selection followed by its square texture, a video gives one
 * event, and anything else an error. Dismissing the dialog gives a single Cancel.
 */
#include "desktop/FileGallery.h"

#include <QApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <QStandardPaths>

namespace tresk {
namespace {

using Kind = GalleryEvent::Kind;

constexpr int kLongestSide = 1024;
constexpr int kLargestDecodedMegabytes = 512;

// Cuts the largest centred square and shrinks it when needed, but never enlarges it. A 1600x1200
// picture loses 200 columns on either side and goes from 1200 to 1024; a 300x500 one stays at 300.
std::shared_ptr<const Texture> square_texture(const QImage& image) {
    const int side = std::min(image.width(), image.height());
    const int size = std::min(side, kLongestSide);
    const QImage centre =
        image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side)
            .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // On white, since the picture ends as a JPEG, which knows no transparency.
    QImage square(size, size, QImage::Format_RGBA8888);
    square.fill(Qt::white);
    QPainter(&square).drawImage(square.rect(), centre);
    // Four bytes to a pixel leave no padding between rows, so the whole buffer is exactly size *
    // size * 4 bytes.
    const uchar* bytes = square.constBits();
    return std::make_shared<Texture>(
        Texture{size, size, std::vector<std::uint8_t>(bytes, bytes + square.sizeInBytes())});
}

QString picture_filter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        patterns << "*." + format;
    }
    return "Pictures (" + patterns.join(' ') + ")";
}

}  // namespace

std::vector<GalleryEvent> gallery_events_for(const QString& path) {
    // The limit holds for the whole process. A picture that needs more memory fails to decode and
    // takes the paths below.
    QImageReader::setAllocationLimit(kLargestDecodedMegabytes);
    QImageReader reader(path);
    // Applies the orientation stored in the file, so the square is cut from the upright picture.
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    const std::string detail = path.toStdString();
    if (const QImage image = reader.read(); !image.isNull()) {
        return {{Kind::ImageSelected, detail}, {Kind::ImageLoaded, detail, square_texture(image)}};
    }
    // Only reached when decoding failed, so a format the reader knows counts as a picture first.
    if (QMimeDatabase().mimeTypeForFile(path).name().startsWith("video/")) {
        return {{Kind::VideoSelected, detail}};
    }
    return {{Kind::Error, reader.errorString().toStdString()}};
}

void FileGallery::browse_and_crop(std::function<void(GalleryEvent)> on_event) {
    QWidget* window = QApplication::activeWindow();
    auto* dialog =
        new QFileDialog(window, "Choose a picture",
                        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    // show() returns at once and the events come later, so the dialog has to delete itself.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters({picture_filter(), "All files (*)"});
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    QObject::connect(dialog, &QFileDialog::fileSelected, [on_event](const QString& path) {
        for (const GalleryEvent& event : gallery_events_for(path)) on_event(event);
    });
    QObject::connect(dialog, &QDialog::rejected, [on_event] { on_event({Kind::Cancel}); });
    dialog->setModal(true);
    dialog->show();
}

}  // namespace tresk
