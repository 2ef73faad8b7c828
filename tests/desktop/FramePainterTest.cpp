/*
 * Paints lists of DrawItems into images and compares the pixels. picture draws a whole frame as
 * the reference, repaint redraws a region of an existing image, and ink measures what one item
 * adds to a blank frame. Within a test they share one painter, so what it keeps from earlier
 * frames takes part in later ones; its callback counts how often art is asked for. Coordinates
 * start at the top left and y grows downwards.
 */
#include "desktop/paint/FramePainter.h"

#include <gtest/gtest.h>

#include "platform/Random.h"

namespace tresk {
namespace {

constexpr QSize kWindow{320, 240};
constexpr Rect kNoClip{0, 0, 320, 240};
constexpr Color kWhite = rgb(0xFFFFFF);

template <typename Widget>
DrawItem item(Rect rect, Widget widget) {
    return {.rect = rect, .clip = kNoClip, .what = std::move(widget)};
}

struct FramePainterTest : testing::Test {
    QImage picture(const std::vector<DrawItem>& items, double ratio = 1) {
        return painter.picture_of(items, kWindow, ratio);
    }

    // The bounds of all that the item paints.
    QRect ink(const DrawItem& painted) {
        const QImage blank = picture({});
        const QImage image = picture({painted});
        QRect bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != blank.pixel(x, y)) bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

    QRegion repaint(QImage& screen, const std::vector<DrawItem>& items, const QRegion& region,
                    Quality quality) {
        QPainter onto(&screen);
        // Confines the painting to the region, so that a region which is too small leaves stale
        // pixels for the comparison to find.
        onto.setClipRegion(region);
        // A result that is not empty marks what was merely drafted and still needs an Exact pass.
        return painter.paint(onto, items, region, quality);
    }

    int renderings = 0;
    // Twice as wide as high, and drawn beyond its view box.
    FramePainter painter{[this](std::string_view) {
        ++renderings;
        return R"(<svg viewBox="0 0 2 1"><rect y="-9" width="2" height="19" fill="#f00"/></svg>)";
    }};
};

TEST_F(FramePainterTest, RepaintingTheChangedRegionGivesTheWholeNewPicture) {
    for (const double ratio : {1.0, 1.25}) {
        std::vector items{
            item({20, 20, 150, 90}, Shape{.fill = kWhite.faded(0.5f), .radius = 20, .shadow = 18}),
            item({90, 60, 60, 30}, Image{.picture = {"art"}, .outline = kWhite}),
            item({60, 100, 90, 26}, Text{.text = "Åjgy f", .style = FontStyle::Italic}),
            item({150, 90, 50, 50}, Image{.picture = {"art"}, .round = true}),
        };
        EXPECT_TRUE(changed_region(items, items).isEmpty());
        QImage screen = picture(items, ratio);
        SeededRandom random(1);
        for (int step = 0; step < 60; ++step) {
            const auto before = items;
            DrawItem& chosen = items[random.range(0, 4)];
            if (step % 3 == 0) {
                // Changes the drawing order while the rects stay, so other pixels come out on top
                // where items overlap.
                std::swap(chosen, items.back());
            } else {
                // Tenths of a unit put edges between pixels: x 12.3 at ratio 1.25 starts at pixel
                // 15.375.
                chosen.rect.x = static_cast<float>(random.range(0, 2000)) / 10;
            }
            repaint(screen, items, changed_region(before, items), Quality::Exact);
            // Stops at the first mismatch, since the screen carries its pixels into the next step.
            ASSERT_TRUE(screen == picture(items, ratio)) << "ratio " << ratio << ", step " << step;
        }
    }
}

// An opaque backdrop spares the blank behind it; the rest of the window must still be cleared.
TEST_F(FramePainterTest, ACardMovingOverABackdropLeavesNoTrail) {
    // With Cover the 2:1 art fills all of 250x240. Merely fitted it is 250x125 and starts at y
    // 57.5, so the card at y 10 to 50 then moves over bare window.
    const Image backdrops[] = {{{"art"}, Image::Fit::Cover}, {{"art"}}};
    for (const Image& backdrop : backdrops) {
        for (const double ratio : {1.0, 1.25}) {
            std::vector items{item({0, 0, 250, 240}, backdrop),
                              item({100, 10, 40, 40}, Image{.picture = {"art"}, .round = true})};
            QImage screen = picture(items, ratio);
            // At 215 the card ends at 255, past the backdrop's edge at 250; the step to 160 has to
            // clear that strip.
            for (const float x : {60.0f, 20.0f, 215.0f, 160.0f}) {
                const auto before = items;
                items[1].rect.x = x;
                repaint(screen, items, changed_region(before, items), Quality::Draft);
                ASSERT_TRUE(screen == picture(items, ratio)) << "ratio " << ratio << ", x " << x;
            }
        }
    }
}

TEST_F(FramePainterTest, TextShrinksOrWrapsToStayInItsBox) {
    const Text texts[] = {
        {.text = "A LINE THAT IS MUCH TOO LONG"},
        {.text = "A\nB\nC\nD\nE"},
        {.text = "MANY WORDS THAT NEED MORE THAN TWO LINES", .wrap = true},
        {.text = std::string(60, 'W'), .align = kTopLeft, .wrap = true},
    };
    for (const Text& text : texts) {
        const QRect inked = ink(item({80, 80, 160, 60}, text));
        // Leaves one pixel of slack on each side of the box for smoothed edges.
        EXPECT_TRUE(QRect(79, 79, 162, 62).contains(inked)) << text.text;
        EXPECT_TRUE(inked.width() > 130 || inked.height() > 45) << "too small: " << text.text;
        // Only the first text may stay on one line. The address comparison needs the loop variable
        // to be a reference into the array; a copy would never be equal.
        EXPECT_EQ(inked.height() > 30, &text != texts) << text.text;
    }
}

TEST_F(FramePainterTest, MarkupIsShownAsItStands) {
    // Taken as markup this would be a single bold letter; shown as it stands it is eight
    // characters wide.
    EXPECT_GT(ink(item(kNoClip, Text{"<b>x</b>"})).width(),
              4 * ink(item(kNoClip, Text{"x"})).width());
}

TEST_F(FramePainterTest, PicturesAreFittedMaskedTintedAndClipped) {
    const Rect box{100, 100, 80, 80};
    // The 2:1 art is 80 wide and 40 high in this box and centred, so it starts 20 below the top.
    // The 1x2 photo is centred sideways in the same way.
    EXPECT_EQ(ink(item(box, Image{{"art"}})), QRect(100, 120, 80, 40));
    const auto photo = std::make_shared<Texture>(Texture{1, 2, std::vector<std::uint8_t>(8, 255)});
    EXPECT_EQ(ink(item(box, Image{{.photo = photo}})), QRect(120, 100, 40, 80));

    DrawItem disc = item(box, Image{{"art"}, Image::Fit::Cover, rgb(0x0000FF), true});
    const QImage image = picture({disc});
    // The disc has its centre at (140, 140) and a radius of 40. This point is 38 away and inside;
    // (105, 105) is about 49.5 away and must show the background. Merely fitted, the art would not
    // begin before y 120.
    EXPECT_EQ(image.pixelColor(140, 102), Qt::blue);
    EXPECT_EQ(image.pixel(105, 105), image.pixel(0, 0));
    disc.clip.height = 150;
    EXPECT_EQ(ink(disc), QRect(100, 100, 80, 50));
}

TEST_F(FramePainterTest, AGrowingPictureIsDraftedAndRenderedOnlyWhenRefined) {
    std::vector items{item({10, 10, 100, 50}, Image{{"art"}})};
    QImage screen = picture(items);
    for (int step = 0; step < 20; ++step) {
        items[0].rect.width += 2;
        EXPECT_FALSE(repaint(screen, items, screen.rect(), Quality::Draft).isEmpty());
    }
    // The first picture made the one rendering, and the 20 drafts add none. The Exact pass makes
    // the second, and a move that keeps the size reuses it, even by a fraction of a pixel.
    EXPECT_EQ(renderings, 1);
    EXPECT_TRUE(repaint(screen, items, screen.rect(), Quality::Exact).isEmpty());
    items[0].rect.x += 0.6f;
    EXPECT_TRUE(repaint(screen, items, screen.rect(), Quality::Draft).isEmpty());
    EXPECT_EQ(renderings, 2);
}

TEST_F(FramePainterTest, AGrowingShapeIsDraftedAndPaintedFromItsPixmapWhenStill) {
    std::vector items{item({20, 20, 100, 60}, Shape{.fill = kWhite, .radius = 12, .shadow = 8})};
    QImage screen = picture(items);
    for (int step = 0; step < 3; ++step) {
        items[0].rect.width += 3;
        EXPECT_FALSE(repaint(screen, items, screen.rect(), Quality::Draft).isEmpty());
    }
    EXPECT_TRUE(repaint(screen, items, screen.rect(), Quality::Exact).isEmpty());
    items[0].rect.x += 7;
    EXPECT_TRUE(repaint(screen, items, screen.rect(), Quality::Draft).isEmpty());
    // A new painter has nothing kept from earlier frames, so equal images show that the reused
    // pixmap matches fresh painting. It can do without an art callback because the list holds just
    // a shape.
    EXPECT_TRUE(screen == FramePainter(nullptr).picture_of(items, kWindow));
}

}  // namespace
}  // namespace tresk
