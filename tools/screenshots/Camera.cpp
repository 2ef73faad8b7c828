/*
 * Renders a headless app, or the built-in art, into PNG files without a real window. `shoot`
 * resizes the app to one window shape after another, paints each frame, saves it and copies it
 * onto a common sheet. `shoot_art` lays all the art out in a grid of labelled cells. Both go
 * through `save`, which creates missing folders and throws when a file cannot be written.
 */
#include "screenshots/Camera.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <iostream>
#include <stdexcept>

#include "art/Art.h"
#include "desktop/paint/Convert.h"
#include "desktop/paint/FramePainter.h"
#include "ui/Theme.h"

namespace tresk {
namespace {

// The rectangle serves twice: its size is the window's size, and its corner is the picture's place
// on the sheet.
struct WindowShape {
    const char* name;
    QRect on_sheet;
};

// One of each aspect class; the upright ones above the wide ones.
constexpr std::array kShapes{
    WindowShape{"1-thin", {20, 20, 414, 900}},     WindowShape{"2-phone", {554, 20, 506, 900}},
    WindowShape{"3-tablet", {1180, 20, 675, 900}}, WindowShape{"4-square", {1970, 20, 900, 900}},
    WindowShape{"5-wide", {20, 950, 1200, 900}},   WindowShape{"6-widest", {1270, 950, 1600, 900}},
};
// Leaves a margin of 20 beyond the last shape: 1270 + 1600 + 20 = 2890 wide and 950 + 900 + 20 =
// 1870 high. A shape that is added or moved may need a larger sheet.
constexpr QSize kSheetSize{2890, 1870};
// For PNG, Qt takes a higher quality to mean less compression, which makes larger files but writes
// them faster.
constexpr int kQuickCompression = 80;

constexpr int kArtColumns = 24;
constexpr QSize kArtCell{126, 192};

void save(const QImage& picture, const std::string& path) {
    const auto file = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(file).path());
    if (!picture.save(file, "PNG", kQuickCompression)) {
        throw std::runtime_error("Cannot write " + path);
    }
}

bool is_portrait(const std::string& art) {
    return art.starts_with("avatar/") || art.starts_with("opponent/") || art.starts_with("robot/");
}

}  // namespace

Camera::Camera(std::string folder)
    : folder_(std::move(folder)), painter_(std::make_unique<FramePainter>(art_svg)) {}

// Defined here because the header only declares `FramePainter`, and the `unique_ptr` needs the
// whole type to delete it.
Camera::~Camera() = default;

void Camera::shoot(HeadlessApp& app, const std::string& name) {
    const std::string path = folder_ + "/" + name;
    const Vec2 size_before = app.window_size();
    QImage sheet(kSheetSize, QImage::Format_RGB32);
    sheet.fill(Qt::lightGray);
    app.engine().leave();
    for (const WindowShape& shape : kShapes) {
        app.resize(to_vec(shape.on_sheet.size()));
        Frame frame = app.engine().frame();
        // In a window, the field that has the keyboard is drawn by its editor.
        if (const auto& field = frame.editor) {
            Text text = field->text;
            // Only the copy is masked, with one star for each char: "hunter2" is drawn as seven
            // stars.
            if (field->password) text.text.assign(text.text.size(), '*');
            frame.items.push_back({field->rect, field->rect, field->scale, 1, text});
        }
        const QImage picture = painter_->picture_of(frame.items, shape.on_sheet.size());
        save(picture, path + "/" + shape.name + ".png");
        // The painter is a temporary that ends with this statement, so none is still active on the
        // sheet when it is saved.
        QPainter(&sheet).drawImage(shape.on_sheet.topLeft(), picture);
    }
    app.resize(size_before);
    save(sheet, path + ".png");
    std::cout << path << ".png\n";
}

void Camera::shoot_art() {
    std::vector<DrawItem> items;
    int count = 0;
    for (const std::string& name : art_names()) {
        // Cells fill row by row. Picture 25, with a count of 24, gets column 0 and row 1, and so
        // starts at (0, 192).
        const Vec2 at = to_vec(QPoint(count % kArtColumns, count / kArtColumns)) * to_vec(kArtCell);
        const Rect cell{at.x, at.y, kArtCell.width(), kArtCell.height()};
        // The picture is 114 wide with 6 on either side, which fills the cell's 126. It ends at
        // 166, just above the label, which runs from 168 to 188 of 192.
        items.push_back({.rect = {at.x + 6, at.y + 6, 114, 160},
                         .clip = cell,
                         .what = Image{.picture = {name}, .round = is_portrait(name)}});
        items.push_back({.rect = {at.x + 6, at.y + 168, 114, 20},
                         .clip = cell,
                         .what = Text{name, 15, theme::kMuted}});
        ++count;
    }
    // Rounds up so that a last row that is not full still counts: 24 pictures give 47 / 24 = 1
    // row, 25 give 48 / 24 = 2.
    const int rows = (count + kArtColumns - 1) / kArtColumns;
    const std::string path = folder_ + "/art.png";
    save(painter_->picture_of(items, {kArtColumns * kArtCell.width(), rows * kArtCell.height()}),
         path);
    std::cout << path << '\n';
}

}  // namespace tresk
