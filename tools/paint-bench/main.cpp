#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <chrono>

#include "art/Art.h"
#include "desktop/paint/Convert.h"
#include "desktop/paint/FramePainter.h"
#include "paint-bench/BareQt.h"
#include "ui/Portrait.h"

namespace tresk {
namespace {

constexpr QSize kWindow{1080, 1920};
constexpr int kCards = 80;
constexpr int kCardsInARow = 10;
constexpr Vec2 kCardSize{114, 160};

std::string face_of(int card) {
    return "face/0/" + std::to_string(card / 20) + "/" + std::to_string(1 + card / 4 % 5);
}

// A table with its scoreboard and portraits, and the whole double deck face up.
std::vector<DrawItem> crowded_table() {
    Node root;
    root.size_delta = to_vec(kWindow);
    const float scale = root.size_delta.y / Scene::kCanvasHeight;
    Node& canvas = root.add("Canvas").set_scale(scale).set_size(root.size_delta / scale);
    add_image(canvas, "Background", {}, {"background/0"}).stretch().image->fit = Image::Fit::Cover;
    Node& board = add_panel(canvas, "Scoreboard", {{0, 480}, {500, 160}});
    for (int cell = 0; cell < 16; ++cell) {
        const Vec2 position = to_vec(QPoint(cell % 4 * 120 - 180, cell / 4 * 36 - 54));
        add_label(board, "Cell", {position, {110, 34}}, std::to_string(17 * cell));
    }
    for (const float x : {-220.0f, 0.0f, 220.0f}) {
        add_portrait(canvas, "Seat", {x, 320}, 130).child("Avatar").image->picture = {"avatar/7"};
    }
    for (int card = 0; card < kCards; ++card) {
        const QPoint position(card % kCardsInARow * 56 - 252, 160 - card / kCardsInARow * 90);
        add_image(canvas, "Card", {to_vec(position), kCardSize}, {face_of(card)});
    }
    return make_frame(root, Input(root)).items;
}

struct Screen {
    void repaint(const QRegion& region) {
        QPainter onto(&pixels);
        onto.setClipRegion(region);
        painter.paint(onto, items, region, Quality::Draft);
    }

    std::vector<DrawItem> items = crowded_table();
    FramePainter painter{art_svg};
    QImage pixels = painter.picture_of(items, kWindow);
};

template <typename Work>
double seconds_of(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The time is our painter's, and the CPU time both painters'. Bare Qt paints the same frame into
// the same image in turn with ours, so that both meet the same load of a shared machine.
void full_frame(benchmark::State& state) {
    Screen screen;
    const BareQt bare(screen.items, art_svg);
    double ours = 0;
    double bare_qt = 0;
    for (auto _ : state) {
        const double frame = seconds_of([&] { screen.repaint(screen.pixels.rect()); });
        state.SetIterationTime(frame);
        ours += frame;
        bare_qt += seconds_of([&] { bare.paint(screen.pixels); });
    }
    const auto per_frame = benchmark::Counter::kAvgIterations;
    state.counters["bare_qt_ms"] = benchmark::Counter(bare_qt * 1000, per_frame);
    state.counters["ratio"] = ours / bare_qt;
}

void full_frame_with_nothing_cached(benchmark::State& state) {
    const auto items = crowded_table();
    while (state.KeepRunning()) FramePainter(art_svg).picture_of(items, kWindow);
}

void shrinking_card_in_flight(benchmark::State& state) {
    Screen screen;
    const Rect start = screen.items.back().rect;
    for (int step = 0; state.KeepRunning(); ++step) {
        const auto before = screen.items;
        const float way = static_cast<float>(step % 20) / 20;
        screen.items.back().rect = {start.x - 600 * way, start.y - 1200 * way,
                                    start.width * (1 - way / 3), start.height * (1 - way / 3)};
        screen.repaint(changed_region(before, screen.items));
    }
}

BENCHMARK(full_frame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(full_frame_with_nothing_cached)->Unit(benchmark::kMillisecond);
BENCHMARK(shrinking_card_in_flight)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tresk

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
