/*
 * Steps the engine by hand and checks the order in which routines, requests, components and keys
 * take effect. Coroutines add marks to a string and behaviours write lines to the device log;
 * comparing the whole text shows an event that is lost, doubled or out of order. Time passes when
 * a test calls advance or run_for, and a held request is answered when the test calls its stored
 * Done.
 */
#include "BlankScene.h"
#include "ui/Popup.h"

namespace tresk {
namespace {

using EngineTest = BlankScene;

Routine tick(std::string& trace, char mark, double period, int times) {
    for (int i = 0; i < times; ++i) {
        trace += mark;
        co_await wait(period);
    }
}

TEST_F(EngineTest, RoutinesStartAtOnceAndResumeInTimeOrderWithinAFrame) {
    std::string trace;
    scene().start(tick(trace, 'a', 0.005, 9));
    scene().start(tick(trace, 'b', 0.010, 9));
    EXPECT_EQ(trace, "ab");

    // a waits 5 ms and b 10 ms, so both are due at 10 and at 20 ms. b goes first there because it
    // began its wait earlier: at 0 ms against 5, then at 10 ms against 15.
    app.engine().advance(micros(0.021));
    EXPECT_EQ(trace,
              "ab"
              "a"
              "ba"
              "a"
              "ba");
    // a is next due at 25 ms and the clock stands at 21 ms.
    EXPECT_EQ(app.engine().time_to_next(), micros(0.004));
}

TEST_F(EngineTest, ASleepIsNotCaughtUp) {
    std::string trace;
    scene().start(tick(trace, 'x', 1, 1000));
    // The one pending wait is over after this jump, and the next counts from the new time, so a
    // single x is added instead of 600.
    app.engine().advance(600 * kSecond);
    EXPECT_EQ(trace, "xx");
}

Task<std::string> fetch(Scene& scene) {
    auto transfer = scene.send({.url = "http://127.0.0.1/"});
    const HttpResponse response = co_await transfer;
    co_await wait(1);
    co_return response.body;
}

Routine fetch_into(Scene& scene, std::string& result) {
    auto request = fetch(scene);
    result = co_await request;
}

Routine leave(Scene& scene, std::string& trace) {
    co_await wait(1);
    // The load waits until this step ends, so the name read next is still that of the old scene.
    // The routine ends with its scene, and the wait below does not return.
    scene.load("Second");
    trace += scene.name();
    co_await wait(0);
    trace += " lives on";
}

TEST_F(EngineTest, ALoadFollowsTheStepAndEndsRoutinesAndRequests) {
    std::vector<Http::Done> pending;
    app.device.http.handler = [&](const HttpRequest&, Http::Done done) {
        // Holds each Done back so that the test chooses when a request is answered: index 0
        // belongs to early, 1 to late.
        pending.push_back(std::move(done));
    };
    std::string early;
    std::string late;
    scene().start(fetch_into(scene(), early));
    scene().start(fetch_into(scene(), late));
    world.run_for(5);
    pending[0]({.body = "answer"});
    world.run_for(0.9);
    EXPECT_EQ(early, "") << "the wait counts from the answer, not from the last frame";
    world.run_for(0.1);
    EXPECT_EQ(early, "answer");

    std::string trace;
    scene().start(leave(scene(), trace));
    world.run_for(1);
    // The scene that sent this request is gone by now, so the answer must not reach late.
    pending[1]({.body = "too late"});
    world.run_for(5);
    EXPECT_EQ(trace, "First");
    EXPECT_EQ(app.scene_name(), "Second");
    EXPECT_EQ(late, "");
}

struct Part final : Behaviour {
    explicit Part(Scene& owner) : scene(owner) {}
    void Start() override { scene.log("component"); }
    Scene& scene;
};

struct Whole final : Behaviour {
    // Part is added while Whole is still being constructed, and its Start has to run before the
    // one below.
    explicit Whole(Scene& owner) : scene(owner) { scene.add_component<Part>(scene); }
    void Start() override {
        scene.log("controller");
        scene.prefs().set_int("one", 1);
        scene.prefs().set_int("two", 2);
    }
    void Update() override {
        if (scene.back_pressed()) scene.log("back");
    }
    Scene& scene;
};

// A field, a panel that the back key may close, and a question under a message.
struct Dialogs final : Behaviour {
    explicit Dialogs(Scene& owner) : scene(owner) {
        Node& canvas = scene.canvas();
        add_field(canvas, "Field", {{0, 400}, {300, 70}}, "").input->on_submit = [this] {
            scene.log("submit");
        };
        Node& panel = add_panel(canvas, "Panel", {{0, -300}, {300, 200}});
        add_close_button(panel, [this, &panel] {
            scene.log("panel");
            panel.active = false;
        });
        add_question_popup(canvas, "Question", {.title = "Sure?", .confirm = "Yes"}, {},
                           [this] { scene.log("cancel"); });
        add_message_popup(canvas, "Message", "Sorry", "", [this] { scene.log("ok"); });
    }
    void Update() override {
        if (scene.back_pressed()) scene.log("back");
    }
    Scene& scene;
};

TEST(Engine, TheTopmostOpenThingTakesTheBackKeyAndEnterOnlyWhereItsOnlyButtonCloses) {
    World world;
    HeadlessApp app(world, 1, {{"Dialogs", controlled_by<Dialogs>()}});
    app.launch("Dialogs");
    app.tap("Field");
    for (const char* popup : {"Question", "Message"}) {
        app.engine().scene().canvas().child(popup).active = true;
    }
    // Message lies above Question, so the first Enter presses its one button and logs ok. Question
    // ignores the second Enter and also keeps it from the focused field. Back then cancels
    // Question, Enter reaches the field, and the last two Back presses close the panel and arrive
    // at Update.
    app.enter();
    app.enter();  // neither a question nor the covered field
    app.back();
    app.enter();
    app.back();
    app.back();
    EXPECT_EQ(app.device.log.text, "ok\ncancel\nsubmit\npanel\nback\n");
}

TEST(Engine, StartsComponentsFirstSavesOncePerFrameAndReportsBackOnce) {
    World world;
    HeadlessApp app(world, 1, {{"Whole", controlled_by<Whole>()}});
    std::vector<std::size_t> saved;
    // Replaced before the launch, so that each save records how many values it held. Whole sets
    // two in one Start, and a single entry of 2 means one save after both.
    app.device.prefs = Preferences({}, [&](const auto& values) { saved.push_back(values.size()); });

    app.launch("Whole");
    app.back();
    app.engine().advance(kSecond);

    EXPECT_EQ(app.device.log.text, "component\ncontroller\nback\n");
    EXPECT_THAT(saved, testing::ElementsAre(2));
}

}  // namespace
}  // namespace tresk
