/*
 * Writes small files and checks the events that gallery_events_for makes of them. choose turns a
 * name and some bytes into such a file; sideways_photo supplies a JPEG whose coloured halves show
 * how it was turned and cropped. The folder is deleted when choose returns, so the tests see only
 * what the events themselves carry.
 */
#include "desktop/FileGallery.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace tresk {
namespace {

using Kind = GalleryEvent::Kind;

std::vector<GalleryEvent> choose(const QString& name, const QByteArray& content) {
    const QTemporaryDir folder;
    QFile file(folder.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(content);
    file.close();
    return gallery_events_for(file.fileName());
}

// Red and green side by side between blue margins, tagged to be turned a quarter clockwise.
QByteArray sideways_photo() {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(50, 0, 50, 100, Qt::red);
    QPainter(&image).fillRect(100, 0, 50, 100, Qt::green);
    QBuffer jpeg;
    image.save(&jpeg, "JPEG", 95);
    const auto exif = QByteArray::fromHex(
        "ffe1 0022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00060000 00000000");
    // Goes in right after the two-byte marker that opens a JPEG.
    return jpeg.buffer().insert(2, exif);
}

TEST(FileGallery, TurnsAPhotoUprightAndKeepsItsMiddleSquare) {
    const auto events = choose("misnamed.png", sideways_photo());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::ImageSelected);
    ASSERT_EQ(events[1].kind, Kind::ImageLoaded);
    const Texture& photo = *events[1].picture;
    const QImage pixels(photo.rgba.data(), photo.width, photo.height, QImage::Format_RGBA8888);
    ASSERT_EQ(pixels.size(), QSize(100, 100));
    // A quarter turn clockwise makes the photo 100 wide and 200 high, with red in rows 50 to 99
    // and green in rows 100 to 149. The middle square keeps rows 50 to 149, so red fills its upper
    // half and green its lower.
    EXPECT_GT(pixels.pixelColor(90, 8).red(), 200);
    EXPECT_GT(pixels.pixelColor(10, 91).green(), 200);
}

TEST(FileGallery, ReportsWhatIsNoPicture) {
    EXPECT_EQ(choose("notes.jpg", "just words").at(0).kind, Kind::Error);
    EXPECT_EQ(choose("empty.png", "").at(0).kind, Kind::Error);
    EXPECT_EQ(choose("clip.mp4", QByteArray::fromHex("00000018") + "ftypmp42").at(0).kind,
              Kind::VideoSelected);
}

}  // namespace
}  // namespace tresk
