#pragma once

#include <vector>

#include "profile/ProfileHeader.h"
#include "ui/Aspect.h"
#include "ui/Sounds.h"

namespace tresk {

// The user picks the two computer characters of a new offline game.
class Opponents final : public Behaviour {
  public:
    explicit Opponents(Scene& scene);

    void Start() override;
    void Update() override;

  private:
    void OnButton(int clickedCharacter);
    void Continue();
    void Back();
    void Click_Profile();
    bool two_chosen() const { return selected_opponents.size() == 2; }

    // OpponentsScene.cpp
    void add_character(int index);
    void show_choice();
    void size_objects();

    Scene& scene_;
    Sounds sounds_;
    AspectWatch aspect_;
    Node& OpponentsPanel;
    ProfileHeader header_;
    std::vector<Node*> Characters;
    std::vector<int> selected_opponents;  // roster indices, for seats 2 and 3
};

}  // namespace tresk
