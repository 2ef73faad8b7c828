/*
 * Declares the help screen's component, which keeps the pages, the current index and pointers to
 * what its constructor builds.
 */
#pragma once

#include "profile/HelpPages.h"
#include "profile/Scoring.h"
#include "profile/TopMenu.h"
#include "ui/Sounds.h"

namespace tresk {

// The rules of the game, page by page.
class howtoplay final : public Behaviour {
  public:
    explicit howtoplay(Scene& scene);

    void Update() override;

  private:
    // Defined in the .cpp file, the only place that needs its fields.
    struct View;

    Node& add_view(std::string name, const View& view);
    void turn_page(int by);
    void show_page(Node& view) const;

    Scene& scene_;
    Sounds sounds_;
    std::vector<HelpPage> pages_ = help_pages();
    // Counts from 0; the page label shows it plus 1.
    int page_ = 0;
    Node* PortraitView = nullptr;
    Node* LandscapeView = nullptr;
    Scoring* scoring_ = nullptr;
    TopMenu* top_menu_ = nullptr;
};

}  // namespace tresk
