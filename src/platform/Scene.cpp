/*
 * Fits a screen's canvases to the window and lets routines wait for the device. Answers from the
 * device come in through the mailbox as queued steps, not as direct calls. A routine in `send`
 * therefore stays suspended until its step is run.
 */
#include "platform/Scene.h"

#include <algorithm>

namespace tresk {
namespace {

struct Parking : std::suspend_always {
    void await_suspend(std::coroutine_handle<> routine) const { *parked = routine; }

    std::coroutine_handle<>* parked = nullptr;
};

}  // namespace

Scene::Scene(std::string name, Device& device, Vec2 window_size, std::function<void()> wake)
    : name_(std::move(name)), device_(device) {
    mailbox_->wake = std::move(wake);
    root_.size_delta = window_size;
    add_canvas(kCanvasHeight, kCanvasMinWidth);
}

void Scene::set_min_width(float min_width) {
    canvases_.front().min_width = min_width;
    resize(root_.size_delta);
}

Node& Scene::add_canvas(float height, float min_width) {
    Node& node = root_.add("Canvas");
    canvases_.push_back({&node, height, min_width});
    resize(root_.size_delta);
    return node;
}

void Scene::resize(Vec2 window_size) {
    root_.size_delta = window_size;
    for (const Canvas& each : canvases_) {
        // The smaller ratio wins, so neither minimum is undercut. With 1140 and 510, a window of
        // 255 by 1140 gives min(1, 0.5) = 0.5 and a canvas of 510 by 2280.
        const float scale = std::min(window_size.y / each.height, window_size.x / each.min_width);
        each.node->set_scale(scale).set_size(window_size / scale);
    }
}

Task<HttpResponse> Scene::send(HttpRequest request) {
    HttpResponse response;
    std::coroutine_handle<> parked;
    // The references point into this coroutine's frame, which lives on while it is suspended. Even
    // an immediate answer is only queued, so `parked` is filled before it is resumed.
    device_.http.send(request, callback<HttpResponse>([&](const HttpResponse& arrived) {
                          response = arrived;
                          parked.resume();
                      }));
    Parking until_answered;
    until_answered.parked = &parked;
    co_await until_answered;
    co_return response;
}

void Scene::Mailbox::post(std::function<void()> step) {
    steps.push_back(std::move(step));
    if (wake) wake();
}

}  // namespace tresk
