#pragma once

#include <array>

#include "platform/Scene.h"

namespace tresk {

// Most screens have one layout for each of four window shapes: very thin, upright, middle, wide.
template <typename Layout>
using AspectLayouts = std::array<Layout, 4>;

// Remembers the aspect of a screen's last layout.
class AspectWatch {
  public:
    // Each layout writes its class to the debug log; the screens name the thinnest differently.
    explicit AspectWatch(Scene& scene, std::string_view thin_name = "Super thin...")
        : scene_(scene), names_{thin_name, "Normal Verticle", "Middle", "Horzontal"} {}

    // True until the first layout, and again whenever the window has another shape.
    bool changed() const { return aspect != scene_.aspect(); }

    // The layout for the window as it is now.
    template <typename Layout>
    const Layout& choose(const AspectLayouts<Layout>& layouts) {
        return layouts[take_class()];
    }

  private:
    std::size_t take_class();

    Scene& scene_;
    AspectLayouts<std::string_view> names_;
    float aspect = 0;
};

}  // namespace tresk
