#pragma once

#include <vector>

#include "ui/Kit.h"

namespace tresk {

// The corner button "MenuButton" and the panel that it drops down. Add it as a component, after
// the screen's own widgets.
class TopMenu final : public Behaviour {
  public:
    struct Entry {
        std::string_view caption;
        std::string_view icon;
        Action action;
    };

    // Leads to the other screens, and out of the app.
    explicit TopMenu(Scene& scene);
    // With the screen's own entries; any of them closes the panel first.
    TopMenu(Scene& scene, const std::vector<Entry>& entries);

    void Update() override;

    // In the top right corner, until the screen's layout moves it.
    Node& button() { return *MenuButton; }
    bool is_open() const { return Menu->active; }
    void close() { Menu->active = false; }

    // Unless this is set, the back key leaves for the main menu.
    bool ads_on = false;

  private:
    void build(const std::vector<Entry>& entries);
    void hang_panel();
    void play_button_sound() const;
    void top_button_click();
    void hide_menu();
    void Change_Scene(std::string_view scene_name);
    void exit_game();

    Scene& scene_;
    Node* MenuButton = nullptr;
    Node* Menu = nullptr;
};

}  // namespace tresk
